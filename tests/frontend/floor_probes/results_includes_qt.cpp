// A file of the results floor: it includes its own floor; with CORVEX_UPWARD_INCLUDE it also
// includes the qt floor above it, which must not compile.
#include "results/graph_plot.h"

#ifdef CORVEX_UPWARD_INCLUDE
#include "qt/data_edit.h"
#endif
