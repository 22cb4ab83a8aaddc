// SPDX-License-Identifier: MIT
#pragma once
// The result list as a tree widget of rows with a header, no branches: a keyboard or screen-reader
// user who tabs into it lands on a row. With no current row the first one becomes current (not
// selected, so no type is chosen), and Down goes on to the second. Screen readers meet it as a
// table (a tree view would be announced as a tree) and hear the current row when focus arrives.

#include <QTreeWidget>

class TResultView : public QTreeWidget {
    Q_OBJECT

public:
    explicit TResultView(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    // Names the current row to screen readers as the focused item. Run once the view's own focus
    // has been told: the row told before it is passed over for the view.
    void TellCurrentRow();
};
