// A file of the shell floor: it includes its own floor; with CORVEX_UPWARD_INCLUDE it also
// includes the study floor above it, which must not compile.
#include "shell/main_form.h"

#ifdef CORVEX_UPWARD_INCLUDE
#include "study/study_window.h"
#endif
