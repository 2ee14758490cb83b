#pragma once

#include <vector>

#include "devtools/tables/xlsx_data.h"

namespace plume::pb {

class t_BookShelf;

/// The three developer tables as lists, each read by its bare name ("t_BookDetails",
/// "t_BookShelf", "t_Localization") the first time it is asked for, and kept; a table that
/// cannot be read is logged and reads as empty. Main thread only.
class TableMgr {
public:
    static std::vector<BookDetailsRecord>& BookDetails();
    static const std::vector<t_BookShelf>& BookShelf();
    static const std::vector<t_Localization>& Localization();
};

}  // namespace plume::pb
