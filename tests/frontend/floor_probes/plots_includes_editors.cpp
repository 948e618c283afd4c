// A file of the plots floor: it includes its own floor; with CORVEX_UPWARD_INCLUDE it also
// includes the editors floor above it, which must not compile.
#include "plots/plot_form.h"

#ifdef CORVEX_UPWARD_INCLUDE
#include "editors/editor_window.h"
#endif
