#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

// `purrmerge records show|export|import ...`: looks into the saved records of a data folder.
// args are the words after "records"; dataDirFromEnvironment is PURRMERGE_DATA_DIR.
// Returns the exit status: 0, or 2 with one line per problem on err.
int RunRecordsCommand(const std::vector<std::string>& args, const char* dataDirFromEnvironment,
                      const std::filesystem::path& defaultAssets, std::ostream& out,
                      std::ostream& err);

std::string RecordsUsage();
