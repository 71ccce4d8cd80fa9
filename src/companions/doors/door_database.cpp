#include "companions/doors/door_database.h"

#include <algorithm>

#include "companions/doors/door_table.h"
#include "primitives/keyboard.h"
#include "primitives/numbers.h"
#include "primitives/screen.h"
#include "shared/log.h"
#include "shared/suite.h"

namespace kestov {
namespace {

using DoorFile = RecordFile<DoorRecord>;

constexpr std::string_view kUsage[] = {
    "Please specify one of the following..",
    "",
    "/A=<Door name>  :  Add <Door name> to door database",
    "/C##            :  Change description of door ## & reset it",
    "/P##            :  Play Door ## (increments count in database)",
    "/R##            :  Reset door. If ##=0 all doors are reset",
    "/S              :  Show door stats",
    "",
    "Parameters may not be mixed on the command line!",
    "",
};

void Require(const Status& status) {
  if (!status) Refuse("? " + Describe(status.error()));
}

template <typename T>
T Require(Result<T> result) {
  if (!result) Require(Status(result.error()));
  return *std::move(result);
}

/// The configuration must be there, but is read only when the environment names no directory.
std::string SuiteDirectory() {
  const std::string named = ReadEnvDirectory(kSuiteVariable).path;
  if (!FileExists(Concat(named, kConfigFile))) Refuse("Unable to locate KESTOV configuration file");
  if (!named.empty()) return named;
  return WithBackslash(Require(LoadRecord<KestovConfig>(kConfigFile)).suite_directory.text());
}

/// Every node counts its callers' doors here, so another one may well have the file just now.
DoorFile OpenForUpdate(const std::string& path) {
  return DoorFile(Require(FileOpenPatiently(path, OpenMode::kUpdateOrCreate)));
}

bool Holds(const DoorFile& file, int door) { return door >= 1 && door <= file.Count(); }

std::string Spaced(int number) { return SignedText(number) + ' '; }

[[noreturn]] void RefuseDoorNumber(std::string_view door) {
  Refuse(Concat("? Door number ", door, " is invalid or not listed"));
}

[[noreturn]] void RefuseDoorNumber(int door) { RefuseDoorNumber(StrTrim(SignedText(door))); }

void SetUses(DoorRecord& door, std::int64_t uses) {
  const DateTime now = Now();
  door.uses = uses;
  door.date = ToDdmmyy(now.date);
  door.time = ToHhmmss(now.time);
}

void ResetDoors(const std::string& path, const std::string& argument) {
  DoorFile file = OpenForUpdate(path);
  const int door = WholeValue(argument);
  // A slip of the finger reads as 0, and must not reset every door.
  const std::string digits = StrTrim(argument).substr(door < 0 ? 1 : 0);
  if (digits.find_first_not_of("0123456789") != std::string::npos) {
    RefuseDoorNumber(StrTrim(argument));
  }

  if (door == 0) {
    Records<DoorRecord> doors = Require(file.ReadAll());
    for (DoorRecord& record : doors) SetUses(record, 0);
    Require(file.WriteAll(doors));
    PrintLine(StatusText("All doors reset to 0 calls"));
  } else if (Holds(file, door)) {
    Require(file.Update(door, [](DoorRecord& record) { SetUses(record, 0); }));
    PrintLine(StatusText("Door", Spaced(door), "reset to 0 calls"));
  }
}

void AddDoor(const std::string& path, const std::string& argument) {
  DoorFile file = OpenForUpdate(path);
  if (!Contains(argument, "=")) Refuse("Format must be /A=<Door name>");
  const std::string name = argument.substr(1);
  DoorRecord door{};
  door.name = name;
  const auto has_that_name = [&door](const DoorRecord& other) {
    return EqualNoCase(other.name.text(), door.name.text());
  };
  if (std::ranges::any_of(Require(file.ReadAll()), has_that_name)) {
    PrintLine("! Door '", name, "' already on file.");
    return;
  }
  door.number = file.Count() + 1;
  SetUses(door, 0);
  Require(file.Append(door));
  PrintLine(StatusText("Door (", Spaced(file.Count()), "), '", name, "' Added to file."));
}

void RenameDoor(const std::string& path, const std::string& argument) {
  const int door = WholeValue(argument);
  if (!Holds(OpenForUpdate(path), door)) RefuseDoorNumber(door);
  // The file is not held meanwhile: the nodes go on counting while the sysop thinks.
  PrintLine("Type new description and press <Enter>");
  const std::string name = StrUpperCase(ReadTypedLine());
  if (name.empty()) {
    PrintLine(StatusText("Aborted"));
    return;
  }
  Require(OpenForUpdate(path).Update(door, [&name](DoorRecord& record) {
    record.name = name;
    SetUses(record, 0);
  }));
  PrintLine(StatusText("Door", Spaced(door), "Changed successfully"));
}

void CountUse(const std::string& path, const std::string& argument) {
  DoorFile file = OpenForUpdate(path);
  if (argument.empty()) Refuse("No Door number specified");
  const int door = WholeValue(argument);
  if (!Holds(file, door)) return;
  Require(file.Update(door,
                      [](DoorRecord& record) { SetUses(record, std::int64_t{record.uses} + 1); }));
  PrintLine(StatusText("Door", Spaced(door), "Updated"));
}

void ShowDoors(const std::string& path, const std::string& argument) {
  if (FileExists(path)) {
    if (!argument.empty()) return;
    if (const auto doors = Require(LoadRecords<DoorRecord>(path)); !doors.empty()) {
      ShowDoorTable(doors);
      return;
    }
  }
  PrintLine("Nothing to display");
}

struct DoorSwitch {
  char letter;
  void (*run)(const std::string& path, const std::string& argument);
};

constexpr DoorSwitch kSwitches[] = {
    {'R', ResetDoors}, {'A', AddDoor}, {'C', RenameDoor}, {'P', CountUse}, {'S', ShowDoors},
};

}  // namespace

Outcome RunDoorDatabase(const std::string& tail) {
  if (tail.empty()) {
    ScreenClear();
    for (const std::string_view line : kUsage) PrintLine(line);
    return Outcome::kDone;
  }
  const std::string path = Concat(SuiteDirectory(), kDoorFile);
  PrintLine("KESTOV Door Statistics generator  v1.00ß"_dos);

  for (const auto& [letter, run] : kSwitches) {
    if (tail.starts_with(Concat('/', letter)) || tail.starts_with(Concat('-', letter))) {
      run(path, tail.substr(2));
      return Outcome::kDone;
    }
  }
  OpenForUpdate(path);
  return Outcome::kDone;
}

}  // namespace kestov
