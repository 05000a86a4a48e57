#pragma once
// The authored piece table of Wood Block: its shapes and its level rows.
#include "games/arcade/woodblock/pattem_table_obj.h"

namespace games::woodblock {

// Every Types shape, in Types order, and six level rows from easy (many small pieces) to hard
// (more big and awkward ones).
const PattemTableObj& WoodBlockTable();

}  // namespace games::woodblock
