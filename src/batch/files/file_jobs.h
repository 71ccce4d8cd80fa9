// KSTVMISC's jobs on the file base.
#pragma once

#include "batch/job.h"

namespace kestov {

/// /FB: every area's FILES.BBS. LONG cuts long descriptions, which are otherwise wrapped.
Outcome WriteFilesBbs(const JobRequest& request);
/// /DI: the download directories, in FILES.DIR.
Outcome WriteDirsList(const JobRequest& request);
/// /HT: the web pages of areas FROMn to TOn. FULL writes again the files' pages that exist.
Outcome MakeHtmlPages(const JobRequest& request);

/// /U=: one user's uploads, in UPLDLIST.DAT. With CD the CD-ROM areas are searched too.
Outcome ListUserUploads(const JobRequest& request);
/// /VI and /UP: that list on the screen, and in UPLDLIST.TXT.
Outcome ViewUploads(const JobRequest& request);
Outcome ExportUploads(const JobRequest& request);

/// /SC: HrbScan.Rpt. NOSUM leaves out each area's table of line speeds.
Outcome AnalyseFileBase(const JobRequest& request);
/// /CL: removes what is left of areas that are gone. Only a sysop at a terminal can agree to the
/// deletion of a header file.
Outcome CleanFileBase(const JobRequest& request);

}  // namespace kestov
