// The handheld Tossbook's database TossbookData.PDB, read through Glimreel.
#pragma once

#include "rollimport/tossbook_data.h"

#include <glimreel/glimreel.h>

#include <filesystem>
#include <optional>
#include <string>

namespace rolvane {

inline constexpr const char* kHandheldRollDatabaseName = "TossbookData.PDB";

// The database's layout table: record 0 a number, then the counted run of
// shooters and the counted run of roll sets.
extern const PDBRecordLayout kTossbookLayouts[];

// The shooters of the database at path, owned by the caller; none when the
// file cannot be read or holds what no Tossbook writes (error tells which
// record, when given).
std::optional<RecShooterList> ReadHandheldRollDatabase(const std::filesystem::path& path,
                                                       std::string* error = nullptr);

}  // namespace rolvane
