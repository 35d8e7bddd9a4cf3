#include "game/gameplay_ui/complete_text_languages.h"

#include <array>
#include <utility>

namespace velkor::gameplay_ui {
namespace {

// French puts a no-break space (U+00A0) between the words of its question and before the "?".
constexpr std::array<std::pair<std::string_view, CompletionTexts>, 9> kTexts{{
    {"en", {"Time", "Coins", "Fast", "Quit to main menu?", "Landing"}},
    {"ru", {"время", "Монеты", "Быстро", "Выйти в главное меню?", "Посадка"}},
    {"es", {"Tiempo", "Monedas", "Rápido", "¿Salir al menú principal?", "Aterrizaje"}},
    {"pr", {"Tempo", "Moedas", "Rápido", "Sair para o menu principal?", "Pouso"}},
    {"de", {"Zeit", "Münzen", "Schnell", "Zurück zum Hauptmenü?", "Landung"}},
    {"fr",
     {"Temps", "Or", "Rapide", "Quitter\u00A0vers\u00A0le\u00A0menu\u00A0principal\u00A0?",
      "Atterrissage"}},
    {"it", {"Tempo", "Monete", "Veloce", "Tornare al menu principale?", "Atterraggio"}},
    {"jp", {"時間", "コイン", "速さ", "メインメニューに戻りますか？", "着陸"}},
    {"kr", {"타임", "코인", "빠름", "메인 메뉴로 나가시겠습니까?", "착륙"}},
}};

}  // namespace

const CompletionTexts& EnglishCompletionTexts() {
    return kTexts[0].second;
}

const CompletionTexts* CompletionTextsFor(std::string_view lang) {
    if (lang.empty()) return &EnglishCompletionTexts();
    for (const auto& [code, texts] : kTexts)
        if (code == lang) return &texts;
    return nullptr;
}

}  // namespace velkor::gameplay_ui
