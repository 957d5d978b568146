// A file of the shell that includes a header of the command line, a layer
// above it: with the shell's include roots this must not build.
#include "shell/analysis_run.h"
#include "cli/command.h"
