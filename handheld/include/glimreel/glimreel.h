/* Glimreel: reads handheld (Palm OS) database files and unpacks their
 * big-endian records into the caller's native structures by a layout table
 * the caller supplies. Flat exports over an opaque handle; a failure is a
 * null handle or a 0 answer, never a message. */
#ifndef GLIMREEL_GLIMREEL_H
#define GLIMREEL_GLIMREEL_H

#include <stdint.h>

#if defined(GLIMREEL_BUILDING)
#define GLIMREEL_API __attribute__((visibility("default")))
#else
#define GLIMREEL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct PDBFile PDBFile;

/* What a field of a packed record is, and what it becomes at the destination. */
typedef enum PDBFieldType {
  PDB_FIELD_END = 0,            /* ends a layout */
  PDB_FIELD_INT16 = 1,          /* 2 bytes -> native int16 */
  PDB_FIELD_INT32 = 2,          /* 4 bytes -> native int32 */
  PDB_FIELD_BYTE = 3,           /* 1 byte -> the byte */
  PDB_FIELD_CHAR = 4,           /* 1 byte -> the byte (char[count]) */
  PDB_FIELD_NESTED = 5,         /* the fields of the nested layout */
  PDB_FIELD_INT32_SUM = 6,      /* 4 bytes -> native int32 */
  PDB_FIELD_TEXT = 7,           /* zero-terminated text, copied with its zero */
  PDB_FIELD_COUNTED_RUN = 8,    /* top level: a count record and that many records */
  PDB_FIELD_COUNTED_ARRAY = 9   /* int32 count c, then c nested records */
} PDBFieldType;

typedef struct PDBRecordLayout PDBRecordLayout;

typedef struct PDBFieldDesc {
  int32_t type;                   /* PDBFieldType */
  int16_t count;                  /* repeat count; -1: fill (see PDBReadRecord) */
  uint8_t skip;                   /* 1: read the bytes but store nothing */
  const PDBRecordLayout* nested;  /* types 5 and 9 */
} PDBFieldDesc;

/* At most 19 fields, ended by a descriptor of type 0. A table of layouts,
 * one per record, ends with a layout whose first descriptor has type 0. */
#define PDB_LAYOUT_DESCRIPTORS 20
struct PDBRecordLayout {
  PDBFieldDesc fields[PDB_LAYOUT_DESCRIPTORS];
};

/* Unpacks record index into destination (destinationSize bytes) by its
 * layout; 1 on success. */
GLIMREEL_API uint8_t PDBReadRecord(PDBFile* file, int32_t index, void* destination, int32_t destinationSize);
/* Reads the database at path whole; layouts must stay valid while the handle
 * lives. Null on any failure. */
GLIMREEL_API PDBFile* PDBOpen(const char* path, const PDBRecordLayout* layouts);
/* Writes the file back when a record got a new unique ID, then frees the
 * handle; 0 when the write-back failed (the file is then left as it was). */
GLIMREEL_API uint8_t PDBClose(PDBFile* file);
/* Copies the raw bytes of the record with that unique ID when *size (in)
 * is large enough, and sets *size to the record's size; 1 when found. */
GLIMREEL_API uint8_t PDBReadRawRecordByID(PDBFile* file, int32_t uniqueId, void* destination, int32_t* size);
/* The raw size of record index; 0 when there is no such record. */
GLIMREEL_API int32_t PDBRecordSize(PDBFile* file, int32_t index);

#ifdef __cplusplus
}
#endif

#endif
