// A file of the project floor: it includes its own floor; with CORVEX_UPWARD_INCLUDE it also
// includes the results floor above it, which must not compile.
#include "project/units.h"

#ifdef CORVEX_UPWARD_INCLUDE
#include "results/graph_plot.h"
#endif
