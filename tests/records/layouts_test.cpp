// Every field that the suite reads or writes, at the offset that its file format gives it. The
// numbers are written out, so that a field added, dropped or widened by mistake stops the build.
#include "records/config.h"
#include "records/history.h"
#include "records/host_files.h"
#include "records/host_messages.h"
#include "records/host_system.h"
#include "records/host_users.h"
#include "records/suite_records.h"

namespace kestov {
namespace {

#define AT(offset, record, field) \
  static_assert(offsetof(record, field) == (offset), #record "::" #field " moved")

AT(0, KestovConfig, bbs_name);
AT(40, KestovConfig, heading_style);
AT(115, KestovConfig, list_header_file);
AT(160, KestovConfig, new_list_1);
AT(168, KestovConfig, highest_level);
AT(172, KestovConfig, offline_text);
AT(189, KestovConfig, description_column);
AT(190, KestovConfig, max_message_areas);
AT(192, KestovConfig, log_directory);
AT(237, KestovConfig, new_list_2);
AT(245, KestovConfig, screen_directory);
AT(290, KestovConfig, new_list_3);
AT(298, KestovConfig, screen_colours);
AT(306, KestovConfig, general);
AT(307, KestovConfig, header_style);
AT(309, KestovConfig, suite_directory);
AT(354, KestovConfig, new_list_4);
AT(362, KestovConfig, header_lines_directory);
AT(407, KestovConfig, new_list_5);
AT(415, KestovConfig, outputs);
AT(416, KestovConfig, header_colours);
AT(424, KestovConfig, main_list_groups);
AT(456, KestovConfig, new_file_days);
AT(458, KestovConfig, all_files_list);
AT(470, KestovConfig, new_files_list);
AT(482, KestovConfig, group_lists_1_to_6);
AT(746, KestovConfig, sysop_name);
AT(781, KestovConfig, undescribed_text);
AT(831, KestovConfig, host_directory);
AT(876, KestovConfig, new_list_6);
AT(884, KestovConfig, last_run);
AT(888, KestovConfig, stored_rules);
AT(1088, KestovConfig, news_days);
AT(1090, KestovConfig, spare_byte);
AT(1091, KestovConfig, spare_directory);
AT(1136, KestovConfig, new_list_7);
AT(1144, KestovConfig, spare_number);
AT(1146, KestovConfig, further);
AT(1147, KestovConfig, news_name);
AT(1159, KestovConfig, area_and_web);
AT(1160, KestovConfig, exclusion_file);
AT(1172, KestovConfig, bonus_points);
AT(1192, KestovConfig, new_list_8);
AT(1200, KestovConfig, new_list_9);
AT(1208, KestovConfig, new_list_10);
AT(1219, KestovConfig, group_new_file_days);
AT(1231, KestovConfig, mailer_log_directory);
AT(1276, KestovConfig, new_list_11);
AT(1284, KestovConfig, mailer_type);
AT(1285, KestovConfig, hrbfile_arguments);
AT(1330, KestovConfig, hrbmail_arguments);
AT(1365, KestovConfig, hrbpack1_arguments);
AT(1410, KestovConfig, hrbpack2_arguments);
AT(1430, KestovConfig, empty_runs_threshold);
AT(1431, KestovConfig, log_days);
AT(1433, KestovConfig, echo_tag_name);
AT(1441, KestovConfig, command_code);
AT(1445, KestovConfig, echo_groups);
AT(1477, KestovConfig, spare_months);
AT(1478, KestovConfig, archiver_arguments);
AT(1718, KestovConfig, set_up_mark);
AT(1719, KestovConfig, multi_line_lists);
AT(1721, KestovConfig, archiver);
AT(1722, KestovConfig, archive_directory);
AT(1767, KestovConfig, new_list_12);
AT(1775, KestovConfig, group_lists_7_to_12);
AT(2039, KestovConfig, web);
static_assert(sizeof(KestovConfig) == 2346 && sizeof(FileListEntry) == 44);

AT(0, UpgradeRule, required_level);
AT(4, UpgradeRule, upload_kilobytes);
AT(8, UpgradeRule, messages_posted);
AT(10, UpgradeRule, file_points);
AT(12, UpgradeRule, calls);
AT(14, UpgradeRule, uploads);
AT(16, UpgradeRule, new_level);
static_assert(sizeof(UpgradeRule) == 20);

AT(0, WebPageSettings, link_colour);
AT(1, WebPageSettings, text_colour);
AT(2, WebPageSettings, background_colour);
AT(3, WebPageSettings, description_limit);
AT(5, WebPageSettings, table_border);
AT(6, WebPageSettings, alignment);
AT(9, WebPageSettings, menu_base_name);
AT(21, WebPageSettings, background_image);
AT(33, WebPageSettings, ftp_address);
AT(78, WebPageSettings, menu_title);
AT(108, WebPageSettings, store_directory);
AT(153, WebPageSettings, logo_image);
AT(198, WebPageSettings, contact_address);
AT(262, WebPageSettings, server_address);
static_assert(sizeof(WebPageSettings) == 307);

AT(0, CleanupSettingRecord, area);
AT(2, CleanupSettingRecord, cleanup);
AT(6, CleanupSettingRecord, ftp_path);
AT(51, CleanupSettingRecord, reserved_51);
static_assert(sizeof(CleanupSettingRecord) == 61);

AT(0, DoorRecord, number);
AT(2, DoorRecord, name);
AT(32, DoorRecord, uses);
AT(36, DoorRecord, date);
AT(40, DoorRecord, time);
static_assert(sizeof(DoorRecord) == 50);

AT(0, PostControlRecord, last_posted);
AT(4, PostControlRecord, text_file);
AT(16, PostControlRecord, area);
AT(18, PostControlRecord, frequency);
AT(19, PostControlRecord, day);
AT(20, PostControlRecord, subject);
AT(50, PostControlRecord, sender);
AT(85, PostControlRecord, recipient);
AT(120, PostControlRecord, options);
AT(121, PostControlRecord, title);
static_assert(sizeof(PostControlRecord) == 160);

AT(0, DayHistoryRecord, date);
AT(4, DayHistoryRecord, time);
AT(8, DayHistoryRecord, max_file_areas);
AT(10, DayHistoryRecord, max_message_areas);
AT(20, DayHistoryRecord, message_areas_in_use);
AT(22, DayHistoryRecord, file_areas_in_use);
AT(24, DayHistoryRecord, calls.calls_by_speed);
AT(56, DayHistoryRecord, calls.minutes_by_speed);
AT(88, DayHistoryRecord, calls.minutes_by_node);
AT(108, DayHistoryRecord, calls.calls_by_node);
AT(128, DayHistoryRecord, users);
AT(136, DayHistoryRecord, users_by_age);
static_assert(sizeof(DayHistoryRecord) == 156);

AT(0, HistIndexRecord, first_record);
AT(4, HistIndexRecord, month);
AT(5, HistIndexRecord, year);
static_assert(sizeof(HistIndexRecord) == 7);

AT(0, MsgAreaHistory, identity);
AT(75, MsgAreaHistory, messages);
AT(77, MsgAreaHistory, most_messages);
AT(79, MsgAreaHistory, empty_since);
AT(83, MsgAreaHistory, export_links);
AT(84, MsgAreaHistory, marks);
AT(85, MsgAreaHistory, uplink);
AT(113, MsgAreaHistory, empty_runs);
AT(115, MsgAreaHistory, area);
AT(117, MsgAreaHistory, previous_area);
AT(119, MsgAreaHistory, messages_by_day);
AT(851, MsgAreaHistory, updated);
static_assert(sizeof(MsgAreaHistory) == 908);

AT(0, HostConstants, version);
AT(159, HostConstants, max_message_areas);
AT(161, HostConstants, max_file_areas);
AT(423, HostConstants, own_addresses);

AT(452, HostSystemConfig, message_path);
AT(513, HostSystemConfig, file_base_directory);
AT(757, HostSystemConfig, user_directory);
AT(1550, HostSystemConfig, node_directory);

AT(21, HostLimits, level);
AT(23, HostLimits, minutes);
AT(31, HostLimits, kilobytes_at_2400);
AT(39, HostLimits, kilobytes_at_9600);
AT(43, HostLimits, kilobytes_at_14400);
AT(47, HostLimits, kilobytes_at_19200);
AT(51, HostLimits, kilobytes_at_38400);
AT(55, HostLimits, file_ratio);
AT(57, HostLimits, kilobyte_ratio);
static_assert(sizeof(HostLimits) == 128);

AT(0, HostSysInfo, calls);
AT(4, HostSysInfo, last_caller);
AT(44, HostSysInfo, users);
AT(86, HostSysInfo, last_call_time);
static_assert(sizeof(HostSysInfo) == 168);

AT(0, HostCallerRecord, node);
AT(1, HostCallerRecord, name);
AT(73, HostCallerRecord, location);
AT(99, HostCallerRecord, speed);
AT(103, HostCallerRecord, log_in);
AT(105, HostCallerRecord, log_off);
AT(107, HostCallerRecord, activities);
static_assert(sizeof(HostCallerRecord) == 128);

AT(0, HostNodeStatus, user_name);
AT(36, HostNodeStatus, alias);
AT(72, HostNodeStatus, state);
AT(74, HostNodeStatus, speed);
AT(78, HostNodeStatus, location);
static_assert(sizeof(HostNodeStatus) == 128);

AT(0, HostNodeMessage, sender);
AT(36, HostNodeMessage, sender_node);
AT(38, HostNodeMessage, text);
AT(119, HostNodeMessage, host_119);
static_assert(sizeof(HostNodeMessage) == 120);

AT(0, HostUserRecord, name);
AT(36, HostUserRecord, alias);
AT(72, HostUserRecord, reference);
AT(88, HostUserRecord, level);
AT(90, HostUserRecord, status);
AT(91, HostUserRecord, options);
AT(92, HostUserRecord, traits);
AT(94, HostUserRecord, flags);
AT(98, HostUserRecord, data_phone);
AT(113, HostUserRecord, voice_phone);
static_assert(sizeof(HostUserRecord) == 128);

AT(0, HostUserExtRecord, location);
AT(26, HostUserExtRecord, last_call);
AT(34, HostUserExtRecord, messages_posted);
AT(36, HostUserExtRecord, calls);
AT(38, HostUserExtRecord, uploads);
AT(40, HostUserExtRecord, kilobytes_today);
AT(42, HostUserExtRecord, minutes_today);
AT(44, HostUserExtRecord, downloads);
AT(46, HostUserExtRecord, upload_kilobytes);
AT(50, HostUserExtRecord, download_kilobytes);
AT(56, HostUserExtRecord, banked_minutes);
AT(58, HostUserExtRecord, banked_kilobytes);
AT(60, HostUserExtRecord, file_points);
AT(64, HostUserExtRecord, comment);
AT(110, HostUserExtRecord, screen_lines);
AT(111, HostUserExtRecord, language);
AT(120, HostUserExtRecord, credit);
AT(122, HostUserExtRecord, birth_year);
AT(124, HostUserExtRecord, birth_month);
AT(125, HostUserExtRecord, birth_day);
AT(130, HostUserExtRecord, expiry);
AT(132, HostUserExtRecord, first_call);
AT(134, HostUserExtRecord, last_file_scan);
AT(137, HostUserExtRecord, file_area);
AT(149, HostUserExtRecord, forward_to);
AT(185, HostUserExtRecord, group);
AT(188, HostUserExtRecord, message_area);
static_assert(sizeof(HostUserExtRecord) == 320);

AT(0, HostFileArea, name);
AT(31, HostFileArea, options);
AT(33, HostFileArea, conversion);
AT(34, HostFileArea, group);
AT(38, HostFileArea, minimum_age);
AT(39, HostFileArea, upload_area);
AT(41, HostFileArea, path_record);
AT(43, HostFileArea, list_access);
AT(53, HostFileArea, upload_access);
AT(63, HostFileArea, sysop_access);
AT(73, HostFileArea, keep_days);
AT(75, HostFileArea, keep_after_upload);
AT(77, HostFileArea, keep_number);
static_assert(sizeof(HostFileArea) == 128 && sizeof(Access) == 10 && offsetof(Access, flags) == 2);

AT(0, HostFilePath, download_path);
AT(61, HostFilePath, list_name);
AT(122, HostFilePath, cost_percent);
AT(123, HostFilePath, download_access);
AT(133, HostFilePath, area);
AT(135, HostFilePath, password);
AT(144, HostFilePath, minimum_age);
AT(145, HostFilePath, options);
AT(146, HostFilePath, disc_number);
static_assert(sizeof(HostFilePath) == 256);

AT(0, HostFileGroup, name);
static_assert(sizeof(HostFileGroup) == 48);

AT(0, HostFileHeader, description_offset);
AT(4, HostFileHeader, description_length);
AT(6, HostFileHeader, marks);
AT(7, HostFileHeader, name);
AT(20, HostFileHeader, area);
AT(22, HostFileHeader, size);
AT(26, HostFileHeader, uploaded);
AT(28, HostFileHeader, file_date);
AT(30, HostFileHeader, downloads);
AT(32, HostFileHeader, last_download);
AT(35, HostFileHeader, uploader);
static_assert(sizeof(HostFileHeader) == 128);

AT(0, HostDownloadRecord, name);
AT(13, HostDownloadRecord, kilobytes);
AT(17, HostDownloadRecord, cost);
static_assert(sizeof(HostDownloadRecord) == 23);

AT(0, HostMsgArea, name);
AT(31, HostMsgArea, echo_tag);
AT(107, HostMsgArea, short_name);
AT(120, HostMsgArea, type);
AT(121, HostMsgArea, privacy);
AT(122, HostMsgArea, options);
AT(123, HostMsgArea, status);
AT(125, HostMsgArea, keep_days);
AT(126, HostMsgArea, keep_received_days);
AT(127, HostMsgArea, max_messages);
AT(129, HostMsgArea, preserved_messages);
AT(131, HostMsgArea, read_access);
AT(141, HostMsgArea, write_access);
AT(151, HostMsgArea, sysop_access);
AT(161, HostMsgArea, minimum_age);
AT(162, HostMsgArea, origin_line);
AT(213, HostMsgArea, own_address);
AT(214, HostMsgArea, seen_by);
AT(218, HostMsgArea, manager_group);
AT(219, HostMsgArea, group);
AT(223, HostMsgArea, uplink);
AT(224, HostMsgArea, exports);
AT(256, HostMsgArea, host_256);
static_assert(sizeof(HostMsgArea) == 272);

AT(0, HostMsgIndex, area);
AT(14, HostMsgIndex, type);
AT(15, HostMsgIndex, read_level);
AT(25, HostMsgIndex, write_level);
AT(35, HostMsgIndex, minimum_age);
AT(36, HostMsgIndex, manager_group);
AT(37, HostMsgIndex, group);
static_assert(sizeof(HostMsgIndex) == 63);

AT(0, HostEchoLink, address);
static_assert(sizeof(HostEchoLink) == 192 && sizeof(HostMsgGroup) == 48);

AT(0, NodeAddress, zone);
AT(2, NodeAddress, net);
AT(4, NodeAddress, node);
AT(6, NodeAddress, point);
static_assert(sizeof(NodeAddress) == 8 && sizeof(HostAreaFileCounts) == 2 &&
              sizeof(HostAreaMsgCounts) == 2);

#undef AT

}  // namespace
}  // namespace kestov
