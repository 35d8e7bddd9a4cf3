/*
 * Holds the panel texts in a compile-time table keyed by language code and finds a set by scanning
 * it. Both functions hand out entries of that table, so the results stay valid for the whole run
 * and need no copying or freeing. English doubles as the set for an empty code.
 */
#include "game/gameplay_ui/complete_text_languages.h"

#include <array>
#include <utility>

namespace velkor::gameplay_ui {
namespace {

// French puts a no-break space (U+00A0) between the words of its question and before the "?".
constexpr std::array<std::pair<std::string_view, CompletionTexts>, 9> kTexts{{
    {"en",
     {"Time",
      "Coins",
      "Fast",
      "Quit to main menu?",
      "Landing",
      {"1st place", "2nd place", "3rd place"},
      "Best"}},
    {"ru",
     {"время",
      "Монеты",
      "Быстро",
      "Выйти в главное меню?",
      "Посадка",
      {"1-е место", "2-е место", "3-е место"},
      "Лучшее"}},
    {"es",
     {"Tiempo",
      "Monedas",
      "Rápido",
      "¿Salir al menú principal?",
      "Aterrizaje",
      {"1.er puesto", "2.º puesto", "3.er puesto"},
      "Mejor"}},
    {"pr",
     {"Tempo",
      "Moedas",
      "Rápido",
      "Sair para o menu principal?",
      "Pouso",
      {"1º lugar", "2º lugar", "3º lugar"},
      "Melhor"}},
    {"de",
     {"Zeit",
      "Münzen",
      "Schnell",
      "Zurück zum Hauptmenü?",
      "Landung",
      {"1. Platz", "2. Platz", "3. Platz"},
      "Bestzeit"}},
    {"fr",
     {"Temps",
      "Or",
      "Rapide",
      "Quitter\u00A0vers\u00A0le\u00A0menu\u00A0principal\u00A0?",
      "Atterrissage",
      {"1re\u00A0place", "2e\u00A0place", "3e\u00A0place"},
      "Record"}},
    {"it",
     {"Tempo",
      "Monete",
      "Veloce",
      "Tornare al menu principale?",
      "Atterraggio",
      {"1° posto", "2° posto", "3° posto"},
      "Record"}},
    {"jp",
     {"時間",
      "コイン",
      "速さ",
      "メインメニューに戻りますか？",
      "着陸",
      {"1位", "2位", "3位"},
      "ベスト"}},
    {"kr",
     {"타임",
      "코인",
      "빠름",
      "메인 메뉴로 나가시겠습니까?",
      "착륙",
      {"1위", "2위", "3위"},
      "최고 기록"}},
}};

}  // namespace

const CompletionTexts& EnglishCompletionTexts() {
    // Relies on "en" being the table's first entry; a language put ahead of it would become the
    // default.
    return kTexts[0].second;
}

const CompletionTexts* CompletionTextsFor(std::string_view lang) {
    if (lang.empty()) return &EnglishCompletionTexts();
    // The binding is a reference so that the returned address is the table's own entry and not a
    // loop copy's. Codes must match exactly: "EN" or "pt" gives nullptr.
    for (const auto& [code, texts] : kTexts)
        if (code == lang) return &texts;
    return nullptr;
}

}  // namespace velkor::gameplay_ui
