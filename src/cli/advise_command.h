// tide98 advise: the Trade Wizard's advice for any bar, as text.
#pragma once

#include "cli/command.h"

namespace tide {

// args[0] is "advise". Loads the SOURCEs as tide98 analyze does and writes the
// Trade Wizard's advice for bars of the last one loaded: LastBar when no bar
// is named, else every --bar in order and then, with --from B, every bar from
// B to LastBar. Each advice has its CR LF pairs written as line feeds and ends
// with a line feed; one empty line separates two. The exit status: 0; 1 when a
// source could not be loaded or a reader showed a message (the advice is still
// written), or when no bar is named and fewer than two bars were loaded; 2 for
// a usage error or a named bar outside 2..LastBar. Both of the last write no
// advice at all; nor does a last SOURCE that was not read.
const Command& AdviseCommand();

}  // namespace tide
