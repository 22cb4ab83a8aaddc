// SPDX-License-Identifier: MIT
#pragma once
// The combination dialog as designed: its client size, the place of every control in client pixels
// (left, top, width, height), the captions and the list's accessible name.

#include <QRect>
#include <QSize>
#include <QtGlobal>

namespace CombFormDesign {

inline constexpr QSize ClientSize{189, 364};

inline constexpr QRect Label1Place{2, 0, 173, 39};
inline constexpr QRect CombListPlace{0, 46, 189, 285};
inline constexpr QRect BtnOKPlace{1, 339, 60, 25};
inline constexpr QRect BtnCancelPlace{65, 339, 60, 25};
inline constexpr QRect BtnResetPlace{129, 339, 60, 25};

inline constexpr char Caption[] = QT_TRANSLATE_NOOP("TCombForm", "Комбинации типов");
inline constexpr char Label1Caption[] = QT_TRANSLATE_NOOP(
    "TCombForm", "Выберите комбинацию типов для показа общих и различающихся признаков");
inline constexpr char CombListName[] = QT_TRANSLATE_NOOP("TCombForm", "Типы");
inline constexpr char BtnOKCaption[] = QT_TRANSLATE_NOOP("TCombForm", "OK");
inline constexpr char BtnCancelCaption[] = QT_TRANSLATE_NOOP("TCombForm", "Отмена");
inline constexpr char BtnResetCaption[] = QT_TRANSLATE_NOOP("TCombForm", "Сброс");

} // namespace CombFormDesign
