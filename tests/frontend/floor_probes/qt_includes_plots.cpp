// A file of the qt floor: it includes its own floor; with CORVEX_UPWARD_INCLUDE it also
// includes the plots floor above it, which must not compile.
#include "qt/editor_host.h"

#ifdef CORVEX_UPWARD_INCLUDE
#include "plots/plot_form.h"
#endif
