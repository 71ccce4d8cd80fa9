/*
 * Maps each text to a path in the suite directory and hands that path to the editor or the viewer.
 * A failure in finding the path or in using it becomes the session's notice, while success leaves
 * the notice as it was.
 */
#include "menu/sysop_texts.h"

#include "menu/editor/text_editor.h"
#include "shared/viewer.h"

namespace kestov {
namespace {

Result<std::string> PathOf(const Suite& suite, SysopText text) {
  switch (text) {
    case SysopText::kNotifyList: return suite.File("KESTOV.NOT");
    case SysopText::kLockoutList: return suite.File("UPGRADE.CTL");
    case SysopText::kManual: return suite.File(kManualFile);
    case SysopText::kNews: break;
  }
  // This name comes from the configuration, unlike the others, so it is checked before it is
  // joined to the directory. A setting of "news" gives NEWS.TXT.
  const std::string name = StrUpperCase(suite.config.news_name.text()) + ".TXT";
  if (!IsPlainFileName(name)) return FileError{DosErrorCode::kBadFileName, name};
  return suite.File(name);
}

void NoteFailure(MenuSession& session, const Status& status) {
  if (!status) session.notice = Describe(status.error());
}

}  // namespace

void EditSysopText(MenuSession& session, SysopText text) {
  const Result<std::string> path = PathOf(session.suite, text);
  const bool unasked = session.suite.config.Has(Further::kSaveWithoutAsking);
  NoteFailure(session, path ? EditTextFile(*path, unasked) : path.error());
}

void ViewSysopText(MenuSession& session, SysopText text) {
  const Result<std::string> path = PathOf(session.suite, text);
  NoteFailure(session, path ? ViewTextFile(*path, session.suite.ScreenColour(4)) : path.error());
}

}  // namespace kestov
