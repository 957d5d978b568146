// What every overlay panel shares: the frame's look, the placement of its
// controls by the window layout's table, and the forwarding of user actions
// to the shell.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QObject>

#include "shell/window_layout.h"
#include "platform/twips.h"
#include "state/app_state.h"

class QAbstractButton;
class QFrame;
class QListWidget;
class QWidget;

namespace tide {

// Runs a shell call now, or after the command that is running when the
// event arrived during one of its yields: never inside it.
void Forward(AppState& app, std::function<void()> call);

// The raised, filled look of an overlay panel over the chart panes.
void StylePanel(QFrame& panel);

// Shows or hides an overlay panel, or a list of one. The keyboard follows the
// panels: a panel shown lies over the panes and any panel shown before it and
// takes the keys into its first list or text box; a panel hidden while it had
// them gives them to charts (the chart area, which passes them on to the
// window) when that takes keys, else to no widget. So a key never acts on a
// list the user cannot see.
void ShowOverlay(QWidget& widget, bool visible, QWidget* charts);

// What the shell sets on a control, with its signals blocked: the panels
// forward only the user's actions, so nothing the shell sets comes back to it.
// A list's rows; its selected row (-1 or a row it does not have: none).
void FillList(QListWidget& list, const std::vector<std::string>& items);
void SelectRow(QListWidget& list, int row);
// A check box or option button; an option button is unchecked also where its
// group would keep one of its buttons checked (a setting that selects none).
void CheckButton(QAbstractButton& button, bool checked);

// A list's user actions. Chosen: a click on a row, or the user moving the
// current row (keyboard). Opened: a double-click on a row, or Return.
void OnRowChosen(QListWidget& list, std::function<void(int row)> chosen);
void OnRowOpened(QListWidget& list, std::function<void(int row)> opened);

// The k-th of a run of numbered placements (LineOption1 + k, say).
inline Placed NthPlaced(Placed first, int k) { return static_cast<Placed>(static_cast<int>(first) + k); }

// Places a panel's controls as fractions of their containers, as the window
// layout's table gives them. Containers are added before what they hold.
class PanelPlacer : public QObject {
  Q_OBJECT

 public:
  // root is the panel, the table's rootKind container.
  PanelPlacer(QWidget& root, Placed rootKind);

  // widget stands for control inside container; its parent is the
  // container's widget (or the container's content area).
  void Add(Placed control, Placed container, QWidget& widget);
  // The controls of container lie in content, a widget that Qt places inside
  // the container (a tab page): they follow content's size.
  void SetContentArea(Placed container, QWidget& content);
  // Places every widget; the panel calls it from its resizeEvent.
  void PlaceAll() const;

  // What each control needs to show its caption whole, in twips. A text that
  // wraps needs the height of its lines at the width it gets in a chart area
  // chartAreaWidth twips wide.
  std::vector<ControlNeed> CaptionNeeds(float chartAreaWidth, const ScreenResolution& resolution) const;
  // The room each container of a content area keeps around it (a tab
  // strip's tabs and frame), in twips.
  std::vector<ContainerMargin> ContentMargins(const ScreenResolution& resolution) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Binding {
    Placed control, container;
    QWidget* widget;
  };
  QWidget* ContainerWidget(Placed container) const;

  QWidget& root_;
  Placed rootKind_;
  std::vector<Binding> bindings_;
  std::map<Placed, QWidget*> contentAreas_;
};

}  // namespace tide
