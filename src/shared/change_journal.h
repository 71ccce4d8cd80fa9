// The steps of a change that spans several records or files, each made so that it can be taken
// back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/record_file.h"

namespace kestov {

/// After the first step that fails, further steps do nothing. No file is deleted before Commit().
class ChangeJournal {
 public:
  const Status& status() const { return status_; }

  /// A step that needs no taking back.
  void Do(const std::function<Status()>& step) {
    if (status_) status_ = step();
  }

  /// In both, a file that has the new name is put aside until Commit().
  void Rename(const std::string& from, const std::string& to);
  /// The source stays where it is until Commit().
  void Move(const std::string& from, const std::string& to);

  /// Changes a record that exists. The file must stay open until the change is over.
  template <typename Record, typename Change>
  void Update(RecordFile<Record>& file, int number, Change change) {
    Do([&]() -> Status {
      const Result<Record> before = file.Read(number);
      if (!before) return before.error();
      // Noted first, since a write that fails may still have changed a part of the record.
      undo_.push_back([&file, number, old = *before] { return Restore(file, number, old); });
      return file.Update(number, change);
    });
  }

  /// Writes a record whose present content the caller holds, so that nothing need be read.
  template <typename Record>
  void Write(RecordFile<Record>& file, int number, const Record& before, const Record& after) {
    Do([&]() -> Status {
      undo_.push_back([&file, number, before] { return Restore(file, number, before); });
      return file.Write(number, after);
    });
  }

  /// Deletes the sources and what was put aside. Gives the first failure, and tries the rest.
  Status Commit();
  /// Takes the steps back, the last one first. It stops at one that fails, since what is left
  /// then may still need the steps before it.
  Status RollBack();

 private:
  template <typename Record>
  static Status Restore(RecordFile<Record>& file, int number, const Record& old) {
    const Status written = file.Write(number, old);
    // Whatever stopped the write may stop this one too, at bytes that neither has touched.
    const Result<Record> now = file.Read(number);
    return now && BytesOf(*now) == BytesOf(old) ? Status() : written;
  }

  void PutAside(const std::string& path);
  void RenameToFreeName(const std::string& from, const std::string& to);

  Status status_;
  std::vector<std::function<Status()>> undo_;
  std::vector<File> held_sources_;
  std::vector<std::string> obsolete_;
};

}  // namespace kestov
