// Unpacking a packed big-endian record into the caller's structure: each
// field lands at the same offset as its bytes in the record. Every read is
// checked against the record and every write against the destination.
#include "pdb_file.h"

#include <cstring>

namespace glimreel {

namespace {

// Deeper nesting than a real layout needs is a layout that refers to itself.
constexpr int kMaxNesting = 16;

struct Unpacker {
  const uint8_t* record;
  std::size_t recordSize;

  // destination null: measure or skip, store nothing.
  bool Store(uint8_t* destination, std::size_t destinationSize, std::size_t p, const void* value,
             std::size_t size) const {
    if (destination == nullptr) return true;
    if (p > destinationSize || size > destinationSize - p) return false;
    std::memcpy(destination + p, value, size);
    return true;
  }

  bool Readable(std::size_t p, std::size_t size) const { return p <= recordSize && size <= recordSize - p; }

  // A big-endian integer of Native's width, stored in native order.
  template <typename Native>
  bool Number(uint8_t* destination, std::size_t destinationSize, std::size_t& p) const {
    constexpr std::size_t kWidth = sizeof(Native);
    if (!Readable(p, kWidth)) return false;
    const Native value =
        static_cast<Native>(kWidth == 2 ? BigEndian16(record + p) : BigEndian32(record + p));
    if (!Store(destination, destinationSize, p, &value, kWidth)) return false;
    p += kWidth;
    return true;
  }

  // Unpacks layout at p; repeatHandedDown serves a lone fill descriptor.
  bool Layout(const PDBRecordLayout* layout, uint8_t* destination, std::size_t destinationSize, std::size_t& p,
              int64_t repeatHandedDown, int depth) const {
    if (layout == nullptr || depth > kMaxNesting) return false;
    std::size_t fields = 0;
    while (fields < PDB_LAYOUT_DESCRIPTORS && layout->fields[fields].type != PDB_FIELD_END) ++fields;
    if (fields == PDB_LAYOUT_DESCRIPTORS) return false;  // no terminator inside the layout
    for (std::size_t i = 0; i < fields; ++i) {
      const PDBFieldDesc& field = layout->fields[i];
      int64_t repeat = field.count;
      if (repeat == -1) {
        if (fields != 1 || repeatHandedDown < 0) return false;
        repeat = repeatHandedDown;
      } else if (repeat < 0) {
        return false;
      }
      uint8_t* target = field.skip ? nullptr : destination;
      for (int64_t n = 0; n < repeat; ++n) {
        if (!Field(field, target, destinationSize, p, depth)) return false;
      }
    }
    return true;
  }

  bool Field(const PDBFieldDesc& field, uint8_t* destination, std::size_t destinationSize, std::size_t& p,
             int depth) const {
    switch (field.type) {
      case PDB_FIELD_INT16:
        return Number<int16_t>(destination, destinationSize, p);
      case PDB_FIELD_INT32:
      case PDB_FIELD_INT32_SUM:
        return Number<int32_t>(destination, destinationSize, p);
      case PDB_FIELD_BYTE:
      case PDB_FIELD_CHAR: {
        if (!Readable(p, 1)) return false;
        if (!Store(destination, destinationSize, p, record + p, 1)) return false;
        p += 1;
        return true;
      }
      case PDB_FIELD_NESTED: {
        // A nested record that takes no byte would let repeats spin on the
        // spot; every real one holds at least one field.
        const std::size_t before = p;
        return Layout(field.nested, destination, destinationSize, p, 0, depth + 1) && p != before;
      }
      case PDB_FIELD_TEXT: {
        if (p > recordSize) return false;
        const void* zero = std::memchr(record + p, 0, recordSize - p);
        if (zero == nullptr) return false;  // a text without its terminator
        const std::size_t length = static_cast<std::size_t>(static_cast<const uint8_t*>(zero) - (record + p)) + 1;
        if (!Store(destination, destinationSize, p, record + p, length)) return false;
        p += length;
        return true;
      }
      case PDB_FIELD_COUNTED_ARRAY: {
        if (!Readable(p, 4) || field.nested == nullptr) return false;
        const int32_t count = static_cast<int32_t>(BigEndian32(record + p));
        if (!Store(destination, destinationSize, p, &count, sizeof count)) return false;
        p += 4;
        // Every item takes at least one byte, so a count beyond the bytes
        // left is a lie told before any item is read.
        if (count < 0 || static_cast<std::size_t>(count) > recordSize - p) return false;
        for (int32_t k = 0; k < count; ++k) {
          const std::size_t before = p;
          if (!Layout(field.nested, destination, destinationSize, p, count - k, depth + 1)) return false;
          if (p == before) return false;
        }
        return true;
      }
      default:  // the end marker never gets here; a counted run is top level only
        return false;
    }
  }
};

}  // namespace

bool UnpackRecord(const PDBFile& file, int32_t index, void* destination, int32_t destinationSize) {
  if (index < 0 || destination == nullptr || destinationSize < 0) return false;
  const auto at = static_cast<std::size_t>(index);
  if (at >= file.layouts.size() || at >= file.records.size()) return false;
  const PDBRecordLayout* layout = file.layouts[at];
  const PdbRecord& record = file.records[at];
  const Unpacker unpacker{record.data.data(), record.data.size()};
  auto* target = static_cast<uint8_t*>(destination);
  const auto targetSize = static_cast<std::size_t>(destinationSize);

  int64_t repeat = 0;
  const bool loneField = layout->fields[0].type != PDB_FIELD_END && layout->fields[1].type == PDB_FIELD_END;
  if (loneField && layout->fields[0].count == -1) {
    // Fill: as many items as the destination holds, each measured first.
    std::size_t itemSize = 0;
    if (!unpacker.Layout(layout->fields[0].nested, nullptr, 0, itemSize, 0, 1)) return false;
    if (itemSize == 0 || targetSize % itemSize != 0) return false;
    repeat = static_cast<int64_t>(targetSize / itemSize);
  }
  std::size_t p = 0;
  return unpacker.Layout(layout, target, targetSize, p, repeat, 0);
}

bool ReadRawRecordById(PDBFile& file, int32_t uniqueId, void* destination, int32_t& size) {
  for (PdbRecord& record : file.records) {
    if (record.uniqueId != uniqueId) continue;
    const int32_t room = size & 0xFFFF;
    if (destination != nullptr && room >= record.Size() && record.Size() > 0) {
      std::memcpy(destination, record.data.data(), record.data.size());
    }
    size = record.Size();
    // A record without an ID gets the next free one; the file is then
    // written back at close. The IDs are 24 bits: none is left past the top.
    constexpr int32_t kHighestUniqueId = 0xFFFFFF;
    if (record.uniqueId == 0 && file.highestId < kHighestUniqueId) {
      record.uniqueId = ++file.highestId;
      file.dirty = true;
    }
    return true;
  }
  return false;
}

}  // namespace glimreel
