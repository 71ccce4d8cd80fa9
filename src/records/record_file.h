// A file of fixed-length records, numbered from 1. A torn record at its end does not count.
#pragma once

#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "primitives/files.h"

namespace kestov {

template <typename T>
concept StoredRecord = std::is_trivially_copyable_v<T> && alignof(T) == 1;

template <StoredRecord Record>
std::string_view BytesOf(std::span<const Record> records) {
  return {reinterpret_cast<const char*>(records.data()), records.size_bytes()};
}

template <StoredRecord Record>
std::string_view BytesOf(const Record& record) {
  return BytesOf(std::span(&record, 1));
}

/// All the records of a file, in memory.
template <StoredRecord Record>
class Records : public std::vector<Record> {
 public:
  using std::vector<Record>::vector;

  int Count() const { return static_cast<int>(this->size()); }
  /// Record `number`, or null when the file has none such.
  const Record* Find(int number) const { return Has(number) ? &(*this)[number - 1] : nullptr; }
  Record* Find(int number) { return Has(number) ? &(*this)[number - 1] : nullptr; }
  /// Record `number`, or an empty one; for showing, never for writing back.
  Record OrEmpty(int number) const { return Has(number) ? (*this)[number - 1] : Record{}; }

 private:
  bool Has(int number) const { return number >= 1 && number <= Count(); }
};

/// Read() and Write() go straight to the disk; a pass over the whole file takes ReadAll().
template <StoredRecord Record>
class RecordFile {
 public:
  explicit RecordFile(File file) : file_(std::move(file)) {}

  /// A file opened for writing that another writer holds is waited for a few seconds.
  static Result<RecordFile> Open(std::string_view path, OpenMode mode = OpenMode::kRead) {
    Result<File> file =
        mode == OpenMode::kRead ? FileOpenShared(path, mode) : FileOpenPatiently(path, mode);
    if (!file) return file.error();
    return RecordFile(*std::move(file));
  }

  const std::string& path() const { return file_.path(); }
  int Count() const { return static_cast<int>(file_.Length() / kSize); }

  /// With `length`, only so many bytes need be there; what the file lacks after them is zero.
  Result<Record> Read(int number, std::size_t length = kSize) const {
    if (number < 1) return NoSuchRecord();
    Record record{};
    const Result<std::size_t> count = file_.ReadUpTo(Offset(number), Buffer(&record, 1));
    if (!count) return count.error();
    if (*count < length) return NoSuchRecord();
    return record;
  }

  Result<Records<Record>> ReadAll() const {
    Records<Record> records(Count());
    const Result<std::size_t> count = file_.ReadUpTo(0, Buffer(records.data(), records.size()));
    if (!count) return count.error();
    records.resize(*count / kSize);
    return records;
  }

  /// Gives each whole record to `visit` in turn, reading a few hundred at a time, so that a large
  /// file need not be in memory whole.
  template <typename Visit>
  Status ForEach(Visit visit) const {
    constexpr int kChunk = 256;
    std::vector<Record> chunk(kChunk);
    for (int first = 1;; first += kChunk) {
      const Result<std::size_t> count = file_.ReadUpTo(Offset(first), Buffer(chunk.data(), kChunk));
      if (!count) return count.error();
      for (const Record& record : std::span(chunk).first(*count / kSize)) visit(record);
      if (*count < kChunk * sizeof(Record)) return {};
    }
  }

  /// With `length`, only the record's first bytes are written.
  Status Write(int number, const Record& record, std::size_t length = kSize) {
    if (number < 1) return NoSuchRecord();
    return WriteAt(Offset(number), BytesOf(record).substr(0, length));
  }

  /// Writes consecutive records from number `first` on, in one go.
  Status WriteAll(std::span<const Record> records, int first = 1) {
    if (first < 1) return NoSuchRecord();
    return WriteAt(Offset(first), BytesOf(records));
  }

  /// After the last whole record.
  Status Append(const Record& record) { return Write(Count() + 1, record); }

  std::int64_t Length() const { return file_.Length(); }
  /// Gives the file back a length that it had, taking away what was added since.
  Status CutBack(std::int64_t length) { return file_.SetLength(length); }

  /// Reads a record, lets `change` alter it, and writes it back.
  template <typename Change>
  Status Update(int number, Change change) {
    Result<Record> record = Read(number);
    if (!record) return record.error();
    change(*record);
    return Write(number, *record);
  }

  Status Close() { return file_.Close(); }

 private:
  static constexpr std::int64_t kSize = sizeof(Record);

  static std::int64_t Offset(int number) { return (number - 1) * kSize; }

  /// A write that lengthens the file and fails, on a full disk say, takes back what it added, so
  /// that no torn record is left at the end for every later reader to stumble on.
  Status WriteAt(std::int64_t offset, std::string_view bytes) {
    const std::int64_t length = file_.Length();
    Status written = file_.Write(offset, bytes);
    if (!written && offset + std::ssize(bytes) > length) std::ignore = file_.SetLength(length);
    return written;
  }
  static std::span<char> Buffer(Record* records, std::size_t count) {
    return {reinterpret_cast<char*>(records), count * sizeof(Record)};
  }
  FileError NoSuchRecord() const { return {DosErrorCode::kInputPastEnd, path()}; }

  File file_;
};

template <StoredRecord Record>
Result<Records<Record>> LoadRecords(std::string_view path) {
  const auto file = RecordFile<Record>::Open(path);
  if (!file) return file.error();
  return file->ReadAll();
}

template <StoredRecord Record>
Result<Record> LoadRecord(std::string_view path, int number = 1) {
  const auto file = RecordFile<Record>::Open(path);
  if (!file) return file.error();
  return file->Read(number);
}

/// Makes these records the file's whole content. The old content stays until the new one is whole.
template <StoredRecord Record>
Status ReplaceRecords(std::string_view path, const std::vector<Record>& records) {
  return FileReplace(path, BytesOf(std::span(records)));
}

}  // namespace kestov
