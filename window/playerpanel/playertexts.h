// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of the name panel and of the rules panel, which is the name panel again, each shown
// exactly as written here, blanks included.

#include <QString>

namespace playertexts {

// The name panel.
inline const QString kNameBoxTip = QStringLiteral(" Имя Игрока ");
inline const QString kNameBoxName = QStringLiteral("Имя Игрока");
inline const QString kNameBoxText = QStringLiteral("ИГРОК");
inline const QString kNameBoxPrompt = QStringLiteral("Имя игрока");
inline const QString kNameTooLong = QStringLiteral("Только  8 знаков !");
inline const QString kNamePanelName = QStringLiteral("Имя игрока");
inline const QString kNamePanelQuestion =
    QStringLiteral("Введите имя, не больше 8 знаков, и нажмите Enter");
inline const QString kNameTooLongWords = QStringLiteral("Только 8 знаков!");
// Not of the design: the note that a character was refused, which says what a name can hold,
// and its words for a screen reader.
inline const QString kLettersOnly = QStringLiteral("Только А\u2013Я, A\u2013Z, 0\u20139 и знаки !");
inline const QString kLettersOnlyWords =
    QStringLiteral("Только русские и латинские буквы, цифры и знаки!");
// What the box holds after a refusal, said after it.
inline const QString kBoxHoldsWords = QStringLiteral("В поле имени: %1.");
inline const QString kBoxEmptyWords = QStringLiteral("Поле имени пусто.");
// The name taken, whole or its first 8 characters, and an empty one refused.
inline const QString kNameTakenWords = QStringLiteral("Имя игрока: %1.");
inline const QString kNameCutWords = QStringLiteral("Имя игрока: %1, взяты первые 8 знаков.");
inline const QString kNameEmpty =
    QStringLiteral("Имя не введено: наберите имя, не больше 8 знаков, и нажмите Enter.");

// The rules panel: the game's name, its version, where to write, and the rules.
inline const QString kAboutName = QStringLiteral("Игра  ZELVO ");
inline const QString kAboutVersion = QStringLiteral("Версия 1.02 \u2014 головоломка из слов");
inline const QString kAboutWrite = QStringLiteral("Пишите нам на странице проекта");
inline const QString kRulesTitle = QStringLiteral("ПРАВИЛА ИГРЫ");
inline const QString kRulesPanelName = QStringLiteral("Правила игры");
inline const QString kRules = QStringLiteral(
    "  На поле 4 на 4 клетки разбросаны буквы 8-ми 4-хбуквенных слов (как в кроссворде - 4-е по "
    "вертикали и 4-е по горизонтали). Переставляя буквы, надо составить загаданные слова.  Те "
    "буквы, что уже находятся на своем месте, выделены красным цветом.  Рейтинг игры зависит от "
    "количества верных и всех сделанных ходов. Цена каждой Подсказки - 2 хода.");

}  // namespace playertexts
