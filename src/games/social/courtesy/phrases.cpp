/*
 * Turns a phrase value into its text in one of three languages, or into its own name. Both lookups
 * go through one constant table whose rows stand in the order of the enum, so the value itself is
 * the row number and no search is needed. The returned views point at string literals, so they
 * stay valid for the whole run and nobody has to free them.
 */
#include "games/social/courtesy/phrases.h"

#include <array>

namespace brinko::courtesy {
namespace {

// One phrase with its name and its three texts, filled by position, so the order of the fields
// must match the order inside each row. A new phrase goes at the same position in the enum and in
// the table, with kPhraseCount raised: a row too many does not compile, but a row too few leaves
// an empty one at the end.
struct Row {
  std::string_view name;
  std::string_view en;
  std::string_view es;
  std::string_view pt;
};

// Written as the children read them, accents and apostrophes in place.
constexpr std::array<Row, kPhraseCount> kTranslations{{
    {"Can_You_Help_Me", "CAN YOU HELP ME", "PUEDES AYUDARME", "PODERIA ME AJUDAR"},
    {"Choose_Magic_Word_Correct", "CHOOSE THE CORRECT MAGIC WORD", "CHOOSE THE CORRECT MAGIC WORD",
     "CHOOSE THE CORRECT MAGIC WORD"},
    {"Excuse_Me", "EXCUSE ME", "PERMISO", "COM LICENÇA"},
    {"Good_Bye", "GOOD BYE", "ADIÓS", "TCHAU"},
    {"Good_Morning_High", "GOOD MORNING", "BUENOS DÍAS", "BOM DIA"},
    {"Good_Morning_Low", "GOOD MORNING", "BUENOS DÍAS", "BOM DIA"},
    {"Good_Night_High", "GOOD NIGHT", "BUENAS NOCHES", "BOA NOITE"},
    {"Good_Night_Low", "GOOD NIGHT", "BUENAS NOCHES", "BOA NOITE"},
    {"Help_Me", "HELP ME", "AYÚDAME", "ME AJUDE"},
    {"Help_Me_Find_Cube_With_Letter", "HELP ME FIND THE CUBE WITH THE LETTER...",
     "HELP ME FIND THE CUBE WITH THE LETTER...", "HELP ME FIND THE CUBE WITH THE LETTER..."},
    {"Help_Me_Power_Off_Lamp", "HELP ME POWER OFF THE LAMP", "HELP ME POWER OFF THE LAMP",
     "HELP ME POWER OFF THE LAMP"},
    {"Help_Me_Up_The_Ramp_Safely", "HELP ME UP THE RAMP SAFELY", "HELP ME UP THE RAMP SAFELY",
     "HELP ME UP THE RAMP SAFELY"},
    {"Im_Sleepy", "Im_Sleepy", "Im_Sleepy", "Im_Sleepy"},
    {"Im_Sorry", "I'M SORRY", "LO SIENTO", "SINTO MUITO"},
    {"Is_My_Turn", "IT'S MY TURN", "ES MI TURNO", "É A MINHA VEZ"},
    {"Is_Your_Turn", "IT'S YOUR TURN", "ES TU TURNO", "É A SUA VEZ"},
    {"Lets_Share", "LET'S SHARE", "COMPARTAMOS", "COMPARTILHAMOS"},
    {"Now_Is_My_Turn", "Now_Is_My_Turn", "Now_Is_My_Turn", "Now_Is_My_Turn"},
    {"Now_Is_Your_Turn", "Now_Is_Your_Turn", "Now_Is_Your_Turn", "Now_Is_Your_Turn"},
    {"Permission_High", "EXCUSE ME", "PERMISO", "COM LICENÇA"},
    {"Permission_Low", "EXCUSE ME", "PERMISO", "COM LICENÇA"},
    {"Please", "PLEASE", "POR FAVOR", "POR FAVOR"},
    {"Turn_Off", "TURN OFF", "APAGAR", "DESLIGAR"},
    {"Turn_On", "TURN ON", "ENCENDER", "LIGAR"},
    {"Sorry", "SORRY", "PERDÓN", "DESCULPE"},
    {"Thanks", "THANKS", "GRACIAS", "OBRIGADO"},
    {"What_Magic_Word_Balloon", "What_Magic_Word_Balloon", "What_Magic_Word_Balloon",
     "What_Magic_Word_Balloon"},
    {"Which_Color_Do_You_Prefer", "Which_Color_Do_You_Prefer", "Which_Color_Do_You_Prefer",
     "Which_Color_Do_You_Prefer"},
    {"Which_Color_You_Want", "Which_Color_You_Want", "Which_Color_You_Want",
     "Which_Color_You_Want"},
    {"Which_Is_Magic_Word", "Which_Is_Magic_Word", "Which_Is_Magic_Word", "Which_Is_Magic_Word"},
    {"Black", "BLACK", "NEGRO", "PRETO"},
    {"Blue", "BLUE", "AZUL", "AZUL"},
    {"Light_Blue", "LIGHT BLUE", "AZUL CLARO", "AZUL CLARO"},
    {"Green", "GREEN", "VERDE", "VERDE"},
    {"Grey", "GREY", "GRIS", "CINZENTO"},
    {"Orange", "ORANGE", "NARANJA", "LARANJA"},
    {"Pink", "PINK", "ROSADO", "ROSA"},
    {"Purple", "PURPLE", "VIOLETA", "VIOLETA"},
    {"Red", "RED", "ROJO", "VERMELHO"},
    {"White", "WHITE", "BLANCO", "BRANCO"},
    {"Yellow", "YELLOW", "AMARILLO", "AMARELO"},
}};

// Light_Blue has the value 32 and so reads the thirty-third row. A value outside the table makes
// `at` throw std::out_of_range, and a negative one does too, as the cast turns it into a huge
// index.
const Row& RowOf(Phrases phrase) {
  return kTranslations.at(static_cast<size_t>(phrase));
}

}  // namespace

// Codes are compared exactly, so "es" in small letters gets the English text as well.
std::string_view Translation(std::string_view language, Phrases phrase) {
  const Row& row = RowOf(phrase);
  if (language == "ES") return row.es;
  if (language == "PT") return row.pt;
  return row.en;
}

std::string_view PhraseName(Phrases phrase) {
  return RowOf(phrase).name;
}

}  // namespace brinko::courtesy
