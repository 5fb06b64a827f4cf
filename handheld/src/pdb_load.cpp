// Reading a database: header, record list, records, and the layout table
// expanded to one layout per record. Nothing in the file is trusted: every
// offset, size and count is checked against the file's length first.
#include "pdb_file.h"

#include <algorithm>
#include <cstring>

namespace glimreel {

namespace {

PdbHeader ParseHeader(const uint8_t* raw) {
  PdbHeader header;
  std::memcpy(header.name.data(), raw, header.name.size());
  header.attributes = BigEndian16(raw + 32);
  header.version = BigEndian16(raw + 34);
  uint32_t* const words[] = {&header.creationDate,   &header.modificationDate, &header.lastBackupDate,
                             &header.modificationNumber, &header.appInfoOffset, &header.sortInfoOffset,
                             &header.type,           &header.creator,          &header.uniqueIdSeed,
                             &header.nextRecordListId};
  for (std::size_t i = 0; i < std::size(words); ++i) *words[i] = BigEndian32(raw + 36 + 4 * i);
  header.recordCount = BigEndian16(raw + 76);
  return header;
}

struct ListEntry {
  uint32_t offset = 0;
  uint8_t attributes = 0;
  int32_t uniqueId = 0;
};

// Loads the records the file holds. A record whose data starts past the end
// of the file ends the loading there (a truncated file keeps the records
// before); offsets that step back or into the record list, or a record
// larger than a handheld record can be, refuse the whole file.
bool LoadRecords(ByteSource& source, const std::vector<ListEntry>& entries, uint64_t listEnd, PDBFile& file) {
  const uint64_t fileSize = source.Size();
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const uint64_t start = entries[k].offset;
    if (start < listEnd) return false;
    if (start > fileSize) break;
    uint64_t length;
    if (k + 1 < entries.size()) {
      const uint64_t next = entries[k + 1].offset;
      if (next < start) return false;
      length = next - start;
      if (length > kMaxRecordSize) return false;
    } else {
      length = kMaxRecordSize;
    }
    length = std::min(length, fileSize - start);
    PdbRecord record;
    record.data.resize(static_cast<std::size_t>(length));
    if (length > 0 && !source.Read(start, record.data.data(), record.data.size())) return false;
    record.attributes = entries[k].attributes;
    record.uniqueId = entries[k].uniqueId;
    file.highestId = std::max(file.highestId, record.uniqueId);
    file.records.push_back(std::move(record));
  }
  return true;
}

// The layout that stands for the records a counted run covers: its second
// descriptor alone.
std::unique_ptr<PDBRecordLayout> LayoutOfSecondDescriptor(const PDBRecordLayout& run) {
  auto layout = std::make_unique<PDBRecordLayout>();
  layout->fields[0] = run.fields[1];
  return layout;
}

// One layout for each record the file holds. A counted run whose count
// reaches past those records covers what is there; the reads of the records
// it lacks fail. Only a count record that is itself missing fails the open.
bool ExpandLayouts(const PDBRecordLayout* layouts, PDBFile& file) {
  const std::size_t loaded = file.records.size();
  std::size_t r = 0;
  PDBRecordLayout* countLayout = nullptr;
  for (const PDBRecordLayout* layout = layouts; layout->fields[0].type != PDB_FIELD_END; ++layout) {
    if (layout->fields[0].type != PDB_FIELD_COUNTED_RUN) {
      if (r < loaded) file.layouts.push_back(layout);
      ++r;
      continue;
    }
    if (r >= loaded || file.records[r].Size() < 4) return false;
    if (layout->fields[1].type == PDB_FIELD_END) return false;
    const int64_t count = static_cast<int32_t>(BigEndian32(file.records[r].data.data()));
    if (count < 0) return false;
    if (countLayout == nullptr) {
      file.ownedLayouts.push_back(std::make_unique<PDBRecordLayout>());
      countLayout = file.ownedLayouts.back().get();
      countLayout->fields[0] = PDBFieldDesc{PDB_FIELD_INT32, 1, 0, nullptr};
    }
    file.layouts.push_back(countLayout);
    file.ownedLayouts.push_back(LayoutOfSecondDescriptor(*layout));
    // The count sizes nothing: only the records present get a layout.
    const std::size_t present = std::min(static_cast<std::size_t>(count), loaded - r - 1);
    file.layouts.insert(file.layouts.end(), present, file.ownedLayouts.back().get());
    r += static_cast<std::size_t>(count) + 1;
  }
  return true;
}

}  // namespace

bool MemorySource::Read(uint64_t offset, void* destination, std::size_t count) {
  if (offset > bytes_.size() || count > bytes_.size() - offset) return false;
  std::memcpy(destination, bytes_.data() + offset, count);
  return true;
}

std::unique_ptr<PDBFile> LoadDatabase(ByteSource& source, const PDBRecordLayout* layouts) {
  if (layouts == nullptr) return nullptr;
  auto file = std::make_unique<PDBFile>();
  const uint64_t fileSize = source.Size();
  if (fileSize < kHeaderSize || !source.Read(0, file->rawHeader.data(), kHeaderSize)) return nullptr;
  file->header = ParseHeader(file->rawHeader.data());

  const std::size_t count = file->header.recordCount;
  const uint64_t listEnd = kHeaderSize + kRecordEntrySize * count;
  if (listEnd > fileSize) return nullptr;
  std::vector<uint8_t> list(kRecordEntrySize * count);
  if (!list.empty() && !source.Read(kHeaderSize, list.data(), list.size())) return nullptr;
  std::vector<ListEntry> entries(count);
  for (std::size_t k = 0; k < count; ++k) {
    const uint8_t* entry = list.data() + kRecordEntrySize * k;
    entries[k].offset = BigEndian32(entry);
    entries[k].attributes = entry[4];
    entries[k].uniqueId = static_cast<int32_t>((uint32_t{entry[5]} << 16) | (uint32_t{entry[6]} << 8) | entry[7]);
  }

  // What lies between the record list and the first record is kept whole.
  uint64_t leadingEnd = count > 0 ? entries[0].offset : fileSize;
  leadingEnd = std::min(leadingEnd, fileSize);
  if (leadingEnd > listEnd) {
    if (leadingEnd - listEnd > kMaxLeadingBlocksSize) return nullptr;
    file->leadingBlocks.resize(static_cast<std::size_t>(leadingEnd - listEnd));
    if (!source.Read(listEnd, file->leadingBlocks.data(), file->leadingBlocks.size())) return nullptr;
  }

  if (!LoadRecords(source, entries, listEnd, *file)) return nullptr;
  if (!ExpandLayouts(layouts, *file)) return nullptr;
  file->dirty = false;
  file->isOpen = true;
  return file;
}

}  // namespace glimreel
