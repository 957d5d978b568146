// The widgets that stand for the shell's controls, so that the Ui can show,
// fill and place them by Control.
#pragma once

#include <map>

#include "state/ui.h"

class QWidget;

namespace tide {

class ControlRegistry {
 public:
  // One widget per control; a later registration replaces an earlier one.
  void Register(Control control, QWidget* widget) { widgets_[control] = widget; }
  // The widget of control, or nullptr when the front has none.
  QWidget* Find(Control control) const {
    const auto found = widgets_.find(control);
    return found == widgets_.end() ? nullptr : found->second;
  }

 private:
  std::map<Control, QWidget*> widgets_;
};

}  // namespace tide
