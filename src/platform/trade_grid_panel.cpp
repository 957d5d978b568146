// The trade grid's panel.
#include "platform/trade_grid_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/panel_support.h"
#include "platform/qt_ui.h"

namespace tide {
namespace {

// One heading per column, each starting with a space. The table's column count is taken from this
// array.
constexpr const char* kHeadings[] = {" Date", " Entry", " Exit", " Profit", " Cum Profit"};

// The figures in two columns of label and value.
QString FiguresHtml(const std::vector<FigureLine>& figures) {
  // Half the figures, rounded up, fill the left column. For 5 figures: rows = 3, and row r pairs
  // figure r with figure r + 3. Row 2 would pair with figure 5, which does not exist, so it holds
  // only the left pair.
  const std::size_t rows = (figures.size() + 1) / 2;
  QString html = "<table cellspacing=\"0\" cellpadding=\"1\">";
  for (std::size_t row = 0; row < rows; ++row) {
    html += "<tr>";
    for (std::size_t k : {row, row + rows}) {
      if (k >= figures.size()) break;
      // Label and value are HTML-escaped, so a '<' or '&' in them shows as text in the rich-text
      // label.
      html += "<td>" + DisplayText(figures[k].label).toHtmlEscaped() + "</td><td align=\"right\"><b>" +
              DisplayText(figures[k].value).toHtmlEscaped() + "</b></td>";
      // A 40-pixel empty cell follows only the left pair, separating the two columns.
      if (k == row) html += "<td width=\"40\"></td>";
    }
    html += "</tr>";
  }
  return html + "</table>";
}

}  // namespace

TradeGridPanel::TradeGridPanel(AppState& app, QWidget* parent) : QFrame(parent), app_(app) {
  StylePanel(*this);
  setObjectName("TradeGrid");
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(this);
  heading_->setObjectName("TradeGridHeading");
  heading_->setWordWrap(true);
  QFont bold = heading_->font();
  bold.setBold(true);
  heading_->setFont(bold);
  figures_ = new QLabel(this);
  figures_->setObjectName("TradeGridFigures");
  // Rich text, because the figures are set as the HTML table FiguresHtml builds.
  figures_->setTextFormat(Qt::RichText);

  table_ = new QTableWidget(0, static_cast<int>(std::size(kHeadings)), this);
  table_->setObjectName("TradeGridTable");
  QStringList headings;
  for (const char* heading : kHeadings) headings << heading;
  table_->setHorizontalHeaderLabels(headings);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->verticalHeader()->hide();
  // Read-only, with whole-row single selection: a click marks one trade, never one cell.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setFont(QFont("Monospace"));
  // A click and an activation (for example Return) both report only the row; the column is
  // dropped.
  const auto clicked = [this](int row) { Forward(app_, [this, row] { ClickTradeRow(app_, *this, row); }); };
  connect(table_, &QTableWidget::cellClicked, this, [clicked](int row, int) { clicked(row); });
  connect(table_, &QTableWidget::cellActivated, this, [clicked](int row, int) { clicked(row); });

  auto* close = new QPushButton("Close", this);
  close->setObjectName("TradeGridClose");
  const auto closeGrid = [this] { Forward(app_, [this] { CloseTradeGrid(app_, *this); }); };
  connect(close, &QPushButton::clicked, this, closeGrid);
  // The grid's own keys: the table would take T as a search.
  for (const QKeySequence& key : {QKeySequence(Qt::Key_T), QKeySequence(Qt::Key_Escape)}) {
    auto* shortcut = new QShortcut(key, this);
    // The keys fire only while focus is in this panel or its children, so T typed elsewhere is not
    // taken.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, closeGrid);
  }

  layout->addWidget(heading_);
  layout->addWidget(figures_);
  layout->addWidget(table_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  setAutoFillBackground(true);
  hide();
}

void TradeGridPanel::Show(bool shown) { ShowOverlay(*this, shown, parentWidget()); }

void TradeGridPanel::SetTrades(std::string_view heading, const TradeGridContents& contents) {
  // Skips all work when neither the heading nor the contents changed, which also keeps the table's
  // selection and scroll position.
  if (heading == shownHeading_ && contents == shown_) return;
  shownHeading_ = heading;
  shown_ = contents;
  heading_->setText(DisplayText(heading));
  figures_->setText(FiguresHtml(contents.figures));
  figures_->setVisible(!contents.figures.empty());
  // The table's signals are held while its items are rebuilt.
  const QSignalBlocker blocker(table_);
  table_->clearContents();
  table_->setRowCount(static_cast<int>(contents.rows.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const auto& cells = contents.rows[static_cast<std::size_t>(row)];
    // A row with fewer cells than headings leaves its last cells empty.
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
      auto* item = new QTableWidgetItem(DisplayText(cells[static_cast<std::size_t>(column)]));
      // The first column (the date) is left-aligned, the figures right-aligned.
      item->setTextAlignment(Qt::AlignVCenter | (column == 0 ? Qt::AlignLeft : Qt::AlignRight));
      // Only the row whose index equals openRow is bold; a value that matches no row index makes
      // none bold.
      if (row == contents.openRow) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
      }
      table_->setItem(row, column, item);
    }
  }
  // The latest trades are the ones a trader looks at first.
  if (table_->rowCount() > 0) table_->scrollToBottom();
}

}  // namespace tide
