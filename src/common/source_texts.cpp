#include "common/source_texts.h"

namespace {

// Notes shared by several texts. The game's bitmap font has ASCII, the Russian letters and
// « » — № only; a text it draws must keep to them and fit the place of the Russian one.
constexpr const char* kDisplayLabel =
    "label on the playing field, game font, capitals; its value follows directly";
constexpr const char* kMenuItem = "main menu item, game font";
constexpr const char* kMenuValueItem =
    "main menu item, game font; ends in one space, the value follows directly";
constexpr const char* kDifficulty = "difficulty name after \"Difficulty: \" on the menu, game font";
constexpr const char* kResultLine =
    "end-screen result line, game font; ends in one space, the number stands right of it";
constexpr const char* kMessage = "message box";

constexpr TTableText kTableTexts[] = {
    {0, "back.ccg", nullptr},
    {1, "Ошибка компиляции файла %s", "message box; %s is the list file's name"},
    {2, "Ошибка инициализации графики", nullptr},  // never shown
    {3, "targets.ccg", nullptr},
    {4, "font.ccg", nullptr},
    {5, "УРОВЕНЬ:", kDisplayLabel},
    {6, "ПАТРОНЫ:", kDisplayLabel},
    {7, "ОЧКИ:", kDisplayLabel},
    {8, "Ошибка инициализации графики!", "message box; the game cannot start"},
    {9, "Загрузка...", "loading screen, beside a progress bar"},
    {10, "main.lev", nullptr},
    {11, "Ошибка загрузки уровней.\r\nФайл %s содержит ошибку",
     "message box of two lines; %s is the scenario file's name"},
    {12, "Игра без звука, так как он уже используется другим приложением.", kMessage},
    {13, "Новая игра", kMenuItem},
    {14, "Сценарий: ", "main menu item, game font; ends in one space, a file name follows"},
    {15, "Сложность игры: ", kMenuValueItem},
    {16, "Загрузить игру", nullptr},  // never shown
    {17, "О программе", kMenuItem},
    {18, "Выход", kMenuItem},
    {19, "нормальная", kDifficulty},
    {20, "детская", kDifficulty},
    {21, "ВЫ ПОБЕДИЛИ!", "title of the victory screen, game font"},
    {22, "Очки: ", kResultLine},
    {23, "Мишени: ", kResultLine},
    {24, "Медали: ", kResultLine},
    {25, "Промахи: ", kResultLine},
    {26, "Уровни: ", kResultLine},
    {27,
     "Яркость подложки: ", "main menu item, game font; ends in one space, a percentage follows"},
    {28, "Игра окончена.", "title of the game-over screen, game font"},
    {29, "Введите ваше имя:", "prompt above the name entry, game font"},
    {30, "          ", nullptr},  // the blank player name, stored in records and certificates
    {31, "ТАБЛИЦА РЕКОРДОВ:", "title of the records screen, game font"},
    {32, "Игрок", "heading of the names' column on the records screen, game font"},
    {33, "Ошибка записи таблицы рекордов %s", "message box; %s is the records file's name"},
    {34, "Ошибка чтения таблицы рекордов %s", "message box; %s is the records file's name"},
    {35, "Файл таблицы рекордов %s испорчен!", "message box; %s is the records file's name"},
    {36, "https://zop-game.org", nullptr},
    {37, "team@zop-game.org", nullptr},
    {38, "Версия %d.%d.%d.%d",
     "about box, bold, right of the logo in 129 pixels; the version's four numbers"},
    {39, "Автор программы:", "about box, above the author's name, in 180 pixels"},
    {40, "Команда разработчиков Zop", "about box: the author's name, on up to two lines"},
    {41, "Рекорды", kMenuItem},
    {48, "Сценарий не содержит уровней!", kMessage},
    {50, "Файл %s содержит ошибку", "message box of the win mode; %s is the certificate's name"},
    {51, "супер", kDifficulty},
};

constexpr const char* kCertificateLine = "win mode, a line of the certificate; the value follows";

constexpr const char* kHelpLine =
    "help screen, game font, at most 440 pixels: a line beside a small scene of play";
constexpr const char* kHelpTouchLine =
    "help screen on a touch screen, game font, at most 440 pixels: as the line for keys, "
    "with the touch controls \"Fire\" and the pad";

constexpr TPhraseText kPhrases[kPhraseCount] = {
    {"certificate: scenario", "Уровень ",
     "win mode, a line of the certificate; the scenario file's name follows"},
    {nullptr, "Игрок ", "win mode, a line of the certificate; the player's name follows"},
    {nullptr, "Контрольная сумма уровня ",
     "win mode, a line of the certificate; the checksum of the scenario's levels follows"},
    {nullptr, "Очки ", kCertificateLine},
    {"certificate: level", "Уровень ",
     "win mode, a line of the certificate; the number of the level reached follows"},
    {nullptr, "Мишени ", kCertificateLine},
    {nullptr, "Медали ", kCertificateLine},
    {nullptr, "Команда Zop", "about box: its window caption, the maker's name"},
    {nullptr, "Тир Zop",
     "about box: the product title, 19 pixels high, right of the logo in 129 pixels"},
    {nullptr, "нет", "about box: the author's messenger number (there is none)"},
    {nullptr, "ПАУЗА", "title of the pause screen over the playing field, game font, capitals"},
    {nullptr, "Продолжить", "pause screen item: back to the game, game font"},
    {nullptr, "Закончить игру",
     "pause screen item: the game ends as lost at this point, game font"},
    {nullptr, "Enter - готово, Backspace - стереть",
     "under the name entry, game font, at most 600 pixels: how to confirm and erase"},
    {nullptr, "Очки, уровень или кубок, медали, мишени, сложность, промахи",
     "records screen, foot line, game font, at most 700 pixels: the picture columns, left to "
     "right (the cup stands for a won game)"},
    {nullptr, "Как играть", kMenuItem},
    {nullptr, "КАК ИГРАТЬ", "title of the help screen, game font, capitals"},
    {nullptr, "Пробел - пуск, прицел летит сам", kHelpLine},
    {nullptr, "Огонь - пуск, прицел летит сам", kHelpTouchLine},
    {nullptr, "Стрелки меняют скорость", kHelpLine},
    {nullptr, "Крестовина меняет скорость", kHelpTouchLine},
    {nullptr, "Пробел еще раз - выстрел", kHelpLine},
    {nullptr, "Огонь еще раз - выстрел", kHelpTouchLine},
    {nullptr, "В центр - медаль, 7 медалей - патрон", kHelpLine},
    {nullptr, "Мишень-бонус дарит подарок", kHelpLine},
    {nullptr, "Esc - назад в меню", "help screen, foot line, game font: how to leave it"},
    {nullptr, "Назад - в меню",
     "help screen on a touch screen, foot line, game font: the touch control \"Back\" leaves it"},
};

}  // namespace

std::span<const TTableText> TableTexts() { return kTableTexts; }

const TPhraseText& PhraseText(TPhrase phrase) {
    return kPhrases[phrase < kPhraseCount ? phrase : 0];
}
