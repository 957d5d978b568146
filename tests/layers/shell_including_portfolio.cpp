// A file of the shell that includes headers of the layers below it: with the
// shell's include roots this builds.
#include "shell/analysis_run.h"
#include "portfolio/portfolio_file.h"
