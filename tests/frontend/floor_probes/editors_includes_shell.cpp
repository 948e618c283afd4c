// A file of the editors floor: it includes its own floor; with CORVEX_UPWARD_INCLUDE it also
// includes the shell floor above it, which must not compile.
#include "editors/editor_window.h"

#ifdef CORVEX_UPWARD_INCLUDE
#include "shell/main_form.h"
#endif
