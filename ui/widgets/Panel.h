// SPDX-License-Identifier: MIT
#pragma once
// A panel: an area framed by a lowered outer and a raised inner bevel, with a caption centred in
// it, which is also what a screen reader reads for it. Other controls may stand on it.

#include <QFrame>
#include <QString>
#include <QTextLayout>

#include <memory>

class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LayOutCaption();

    QString caption_;
    // A blank caption, such as the single space of a panel that only holds controls, leaves
    // nothing to draw unless its font draws lines along it.
    bool captionShowsInk_ = false;
    // The caption shaped once per text and font: a panel repaints far more often than its
    // caption changes, whenever a control on it does. The caption before stays shaped too, for
    // a slider stepped there and back brings it again.
    std::unique_ptr<QTextLayout> laidOutCaption_ = std::make_unique<QTextLayout>();
    bool captionLaidOut_ = false;
    std::unique_ptr<QTextLayout> previousCaption_ = std::make_unique<QTextLayout>();
    bool previousLaidOut_ = false;
};
