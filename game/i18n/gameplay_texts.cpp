/*
 * Holds the translated strings as a constant table, one row per text and one column per language,
 * and offers it in two ways. GameplayTexts hands out the whole table for callers that walk it by
 * row, and FindGameplayText picks a single string by a combined field and language name. Row order
 * matters to callers that pair rows with data of their own, and column order must match the
 * language indices.
 */
#include "game/i18n/gameplay_texts.h"

namespace velkor::i18n {
namespace {

// Columns: English, Russian, Spanish, Portuguese, German, French, Italian, Japanese, Korean.
// French writes its rate prompt with no-break spaces (U+00A0) between the words and before the
// "?", and the typographic apostrophe (U+2019), and a no-break space before "!". The Spanish
// battery message ends with a space.
constexpr std::array<GameplayText, kGameplayTextCount> kTexts{{
    {"rateText",
     "TextRate",
     {"We hope you are enjoying our game. Will you please take a moment to rate it?",
      "Надеемся, вам нравится наша игра. Не могли бы вы уделить минутку и оценить её?",
      "Esperamos que estés disfrutando de nuestro juego. ¿Podrías tomarte un momento para "
      "valorarlo?",
      "Esperamos que você esteja gostando do nosso jogo. Você pode reservar um momento para "
      "avaliá-lo?",
      "Wir hoffen, dass dir unser Spiel gefällt. Nimmst du dir einen Moment Zeit, um es zu "
      "bewerten?",
      "Nous\u00A0espérons\u00A0que\u00A0notre\u00A0jeu\u00A0vous\u00A0plaît. "
      "Voulez-vous\u00A0prendre\u00A0un\u00A0instant\u00A0pour\u00A0l\u2019évaluer\u00A0?",
      "Speriamo che il nostro gioco ti piaccia. Potresti dedicare un momento a valutarlo?",
      "ゲームをお楽しみいただけていますか？少しお時間をいただいて、評価をお願いできますか？",
      "게임을 즐기고 계신가요? 잠시 시간을 내어 평가해 주시겠어요?"}},
    {"sensitivityText",
     "SensitivityHeaderText",
     {"Sensitivity", "Чувствительность", "Sensibilidad", "Sensibilidade", "Empfindlichkeit",
      "Sensibilité", "Sensibilità", "感度", "감도"}},
    {"upText",
     "UpHeaderText",
     {"Up", "Вверх", "Subir", "Subir", "Hoch", "Up", "Su", "上昇", "상승"}},
    {"downText",
     "DownHeaderText",
     {"Down", "Вниз", "Bajar", "Descer", "Runter", "Bas", "Giù", "下降", "하강"}},
    {"movementText",
     "MovementHeaderText",
     {"Movement", "Движение", "Movimiento", "Movimento", "Bewegung", "Mouvement", "Movimento",
      "移動", "이동"}},
    {"yawText",
     "YawHeaderText",
     {"Yaw", "Поворот", "Giro", "Giro", "Gieren", "Lacet", "Imbardata", "旋回", "회전"}},
    {"controllerText",
     "ControllerHeaderText",
     {"Controller", "Контроллер", "Control", "Controle", "Controller", "Manette", "Controller",
      "コントローラー", "컨트롤러"}},
    {"defaultsText",
     "RestoreToDefaultsText",
     {"Reset to defaults", "Сбросить настройки", "Restablecer valores", "Padrão", "Zurücksetzen",
      "Réinitialiser", "Ripristina predefiniti", "初期設定に戻す", "기본값으로 재설정"}},
    {"batteryEmptyText",
     "TextCrash",
     {"Battery discharged!", "Батарея разряжена!", "¡Batería descargada! ", "Bateria descarregada!",
      "Akku leer!", "Batterie déchargée\u00A0!", "Batteria scarica!", "バッテリー切れ！",
      "배터리 방전!"}},
    {"pausedText",
     "TextPaused",
     {"Paused", "Пауза", "Pausa", "Pausado", "Pause", "Pause", "Pausa", "一時停止", "일시 정지"}},
    {"resumeText",
     "TextResume",
     {"Resume", "Продолжить", "Continuar", "Continuar", "Weiter", "Reprendre", "Riprendi", "再開",
      "계속"}},
    {"quitText",
     "TextPauseQuit",
     {"Quit", "Выйти", "Salir", "Sair", "Beenden", "Quitter", "Esci", "終了", "나가기"}},
    {"crashedText",
     "TextFailTitle",
     {"Crashed!", "Авария!", "¡Estrellado!", "Caiu!", "Abgestürzt!", "Écrasé\u00A0!", "Schiantato!",
      "墜落！", "추락!"}},
    {"restartText",
     "TextFailRestart",
     {"Restart", "Заново", "Reiniciar", "Reiniciar", "Neustart", "Recommencer", "Riprova",
      "リトライ", "다시 시작"}},
    {"menuText",
     "TextFailMenu",
     {"Menu", "Меню", "Menú", "Menu", "Menü", "Menu", "Menu", "メニュー", "메뉴"}},
}};

}  // namespace

// A view of the constant table, not a copy: it and the strings in it stay valid for the whole run
// of the program.
std::span<const GameplayText> GameplayTexts() {
    return kTexts;
}

// Splits the name into field and suffix and looks each up. "downText_FR" gives the field
// "downText" and the suffix "_FR", which leads to the French column of that row, "Bas".
std::optional<std::string_view> FindGameplayText(std::string_view fieldName) {
    // The last underscore is the cut, so only the final part is read as a language. A name without
    // one, such as "downText", has no language and finds nothing.
    const std::size_t cut = fieldName.rfind('_');
    if (cut == std::string_view::npos) return std::nullopt;
    // The suffix is passed with its underscore, since substr starts at the cut itself.
    const std::optional<std::size_t> language = SuffixIndex(fieldName.substr(cut));
    // An unknown suffix ends the search here, before the index is used to pick a column.
    if (!language) return std::nullopt;
    // The field must match exactly, including case.
    for (const GameplayText& text : kTexts)
        if (text.field == fieldName.substr(0, cut)) return text.texts[*language];
    // Reached when the language is known but no row has that field, as with "otherText_EN".
    return std::nullopt;
}

}  // namespace velkor::i18n
