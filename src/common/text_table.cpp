#include "common/text_table.h"

#include <array>
#include <cstdlib>

#include "platform/encoding.h"
#include "platform/random.h"

namespace {

std::array<std::string, kTextCount>& Table() {
    static std::array<std::string, kTextCount> table;
    return table;
}

// The texts as the player reads them; stored converted to Windows-1251.
struct TTextEntry {
    int Number;
    const char* Utf8;
};

constexpr TTextEntry kTexts[] = {
    {0, "back.ccg"},
    {1, "Ошибка компиляции файла %s"},
    {2, "Ошибка инициализации графики"},
    {3, "targets.ccg"},
    {4, "font.ccg"},
    {5, "УРОВЕНЬ:"},
    {6, "ПАТРОНЫ:"},
    {7, "ОЧКИ:"},
    {8, "Ошибка инициализации графики!"},
    {9, "Загрузка..."},
    {10, "main.lev"},
    {11, "Ошибка загрузки уровней.\r\nФайл %s содержит ошибку"},
    {12, "Игра без звука, так как он уже используется другим приложением."},
    {13, "Новая игра"},
    {14, "Сценарий: "},
    {15, "Сложность игры: "},
    {16, "Загрузить игру"},
    {17, "О программе"},
    {18, "Выход"},
    {19, "нормальная"},
    {20, "детская"},
    {21, "ВЫ ПОБЕДИЛИ!"},
    {22, "Очки: "},
    {23, "Мишени: "},
    {24, "Медали: "},
    {25, "Промахи: "},
    {26, "Уровни: "},
    {27, "Яркость подложки: "},
    {28, "Игра окончена."},
    {29, "Введите ваше имя:"},
    {30, "          "},
    {31, "ТАБЛИЦА РЕКОРДОВ:"},
    {32, "Игрок"},
    {33, "Ошибка записи таблицы рекордов %s"},
    {34, "Ошибка чтения таблицы рекордов %s"},
    {35, "Файл таблицы рекордов %s испорчен!"},
    {36, "https://zop-game.org"},
    {37, "team@zop-game.org"},
    {38, "Версия %d.%d.%d.%d"},
    {39, "Автор программы:"},
    {40, "Команда разработчиков Zop"},
    {41, "Рекорды"},
    {48, "Сценарий не содержит уровней!"},
    {50, "Файл %s содержит ошибку"},
    {51, "супер"},
};

// The built-in certificate key (11 bytes); a player may set another through the environment.
constexpr const char* kDefaultCertificateKey = "Zop#Cert-11";

std::string CertificateKey() {
    const char* fromEnvironment = std::getenv(kCertificateKeyVariable);
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return kDefaultCertificateKey;
}

}  // namespace

void SetupTextTable() {
    Randomize();
    auto& table = Table();
    for (auto& slot : table) slot.clear();
    for (const auto& entry : kTexts) table[entry.Number] = Utf8ToCp1251(entry.Utf8);
    table[49] = CertificateKey();
}

const std::string& Text(int k) {
    static const std::string empty;
    if (k < 0 || k >= kTextCount) return empty;
    return Table()[k];
}
