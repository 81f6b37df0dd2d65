// The reference table's shared state.
#include "editors/reference/RefTable.h"

std::vector<RefRecord> RefTable(1);
long RefCount = 0;
QString RefFileName;
