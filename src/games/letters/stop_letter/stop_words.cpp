/*
 * Holds the word lists of the two activities and draws from them the cards of one stage. DrawStage
 * takes the kinds on the board, shuffles their words, and asks each kind for words that begin with
 * the letter and for others that mislead. It returns a map from word to the bucket it belongs in,
 * with a special mark for the misleading ones. The first activity has its own lists of misleading
 * words, while the second leaves them empty and borrows from its ordinary words. The shuffles
 * change the kinds passed in, so callers work on copies of the table.
 */
#include "games/letters/stop_letter/stop_words.h"

#include <algorithm>

#include "platform/base/random.h"

namespace brinko::stop_letter {
namespace {

// The words as the cards show them. Where a list gave no distinct fourth word, or gave one that
// belongs to the bucket it was to mislead from, another of the same letter stands in its place.
const std::vector<StopActivity> kActivities = {
    {"LIN_VIS_Association_Initial_Letter_Word_3",
     "AEMLRTPC",
     true,
     {{"NAME",
       "Nombre o Apellido",
       {"Antonia", "Alonso", "Alfredo",   "Álvarez", "Ema",    "Escobar",  "Emilio",   "Ester",
        "Mario",   "Muñoz",  "María",     "Molina",  "Loreto", "Lili",     "Leonardo", "López",
        "Raúl",    "Rita",   "Rodríguez", "Rivas",   "Teresa", "Tomás",    "Torres",   "Tamara",
        "Pamela",  "Pablo",  "Pedro",     "Padilla", "Camila", "Calderón", "Correa",   "César"},
       {"arco",   "alfajor", "auto",   "anteojos", "estero", "estación", "escoba",   "elefante",
        "molino", "mente",   "motor",  "maíz",     "loro",   "lana",     "luna",     "lentes",
        "riel",   "ropa",    "reloj",  "risco",    "tres",   "túnel",    "títere",   "tabla",
        "pez",    "pan",     "pétalo", "puente",   "color",  "columna",  "contador", "canto"}},
      {"FOOD",
       "Fruta o verdura",
       {"apio",    "acelga",    "arándano", "almendra",  "espinaca", "espárragos", "eneldo",
        "elote",   "melón",     "manzana",  "mandarina", "mora",     "limón",      "lechuga",
        "laurel",  "lechosa",   "repollo",  "rabanito",  "rúcula",   "remolacha",  "tomate",
        "tuna",    "tamarindo", "toronja",  "pera",      "piña",     "papa",       "pepino",
        "ciruela", "coliflor",  "cerezas",  "cilantro"},
       {"Asia",  "amor",    "almohada", "antena",   "escuela", "espanto", "espejo",  "ensalada",
        "manto", "medio",   "medusa",   "mesa",     "lino",    "lejos",   "lotería", "loma",
        "Raúl",  "rey",     "remo",     "río",      "tinte",   "trébol",  "toma",    "túnel",
        "perla", "penique", "príncipe", "princesa", "calor",   "cantar",  "comer",   "cuidar"}},
      {"COUNTRY",
       "País o ciudad",
       {"Arica",   "Alemania", "Albania",  "Antofagasta", "España",  "Ecuador", "Etiopía",
        "Egipto",  "México",   "Medellín", "Marruecos",   "Madrid",  "Lima",    "Linares",
        "Londres", "Lisboa",   "Rosario",  "Roma",        "Rusia",   "Rumanía", "Tijuana",
        "Talca",   "Texas",    "Taiwán",   "Turquía",     "Perú",    "Puebla",  "París",
        "Panamá",  "Cuba",     "Coquimbo", "Caracas",     "Colombia"},
       {"Alameda", "África",       "Asia",   "Antártida", "enero",  "espacio", "enfermo",
        "enchufe", "Mediterráneo", "mar",    "minero",    "médico", "lienzo",  "lana",
        "letrero", "lata",         "rama",   "roca",      "rueda",  "ramo",    "tridente",
        "trapo",   "trepar",       "trueno", "palabra",   "pedal",  "puerto",  "país",
        "camión",  "carro",        "casa",   "cámara"}},
      {"ANIMAL",
       "Animal o insecto",
       {"abeja",    "águila", "ardilla",     "alce",  "elefante", "erizo", "escorpión", "emú",
        "mariposa", "mono",   "mapache",     "mosca", "loro",     "león",  "lagarto",   "lechuza",
        "ratón",    "rana",   "rinoceronte", "reno",  "tortuga",  "toro",  "tiburón",   "tucán",
        "pato",     "perro",  "perico",      "panda", "camello",  "cabra", "cerdo",     "caballo"},
       {"abrazo",  "anillo",  "almanaque", "alfiler", "error",  "escalera", "estela", "eclipse",
        "motor",   "moto",    "marina",    "maleta",  "lento",  "largo",    "lápiz",  "libro",
        "retrato", "retablo", "regla",     "reino",   "trufa",  "trotar",   "torta",  "trono",
        "pedazo",  "patín",   "pecas",     "pupitre", "camisa", "copa",     "cúpula", "calor"}}}},
    {"LIN_VIS_Association_Initial_Letter_Word_4",
     "FSJDGHLZ",
     false,
     {{"NAME",
       "Nombre o Apellido",
       {"Felipe",    "Fernández", "Félix",    "Ferrada", "Sofía",   "Sandra",    "Sergio",
        "Sánchez",   "Juan",      "Julia",    "José",    "Jiménez", "Daniel",    "Doris",
        "Diego",     "Donoso",    "Gabriela", "Genaro",  "Guerra",  "Gutiérrez", "Hugo",
        "Hortensia", "Hernández", "Huerta",   "Loreto",  "Larenas", "López",     "Zapata",
        "Zulema",    "Zamora",    "Zoila"},
       {}},
      {"FOOD",
       "Fruta o alimento",
       {"frijol",    "frambuesa", "fresa",        "fettuccine", "sandía",   "sardina",
        "sopa",      "salchicha", "jamón",        "jalea",      "jengibre", "jugo",
        "durazno",   "damasco",   "dátil",        "dulce",      "guinda",   "galleta",
        "garbanzos", "guisantes", "hamburguesas", "helado",     "higos",    "huevos",
        "leche",     "limón",     "lechuga",      "lúcuma",     "zapallo",  "zanahoria",
        "zarzamora", "zumo"},
       {}},
      {"COUNTRY",
       "País o ciudad",
       {"Francia",  "Frutillar",  "Finlandia", "Filipinas", "Santiago",  "Suiza",       "Singapur",
        "Sudán",    "Jalisco",    "Jerusalén", "Japón",     "Juárez",    "Dublín",      "Dinamarca",
        "Dubái",    "Dakar",      "Guatemala", "Grecia",    "Galvarino", "Guadalajara", "Honduras",
        "Hawái",    "Hornopirén", "Holanda",   "Letonia",   "Londres",   "Lima",        "Linares",
        "Zapallar", "Zambia",     "Zaragoza",  "Zimbabue"},
       {}},
      {"ANIMAL",
       "Animal, ave o insecto",
       {"foca",     "flamenco",  "faisán",     "frailecillo", "sapo",     "serpiente",  "salmón",
        "suricata", "jaguar",    "jaiba",      "jabalí",      "jirafa",   "dinosaurio", "delfín",
        "dragón",   "dodo",      "gato",       "gorila",      "garza",    "gusano",     "huemul",
        "hormiga",  "hámster",   "hipopótamo", "leopardo",    "libélula", "león",       "loro",
        "zorro",    "zarigüeya", "zorzal",     "zorrillo"},
       {}}}},
};

}  // namespace

// Tries the letter in both cases, because names and countries are written with a capital and foods
// and animals without: M takes both "Mario" and "melón".
bool BeginsWith(const Text& word, const Text& letter) {
  // An empty word begins with no letter, and it has no first character to compare.
  if (word.IsEmpty()) return false;
  const Text first = word.First();
  return first == letter.ToLower() || first == letter.ToUpper();
}

// Meant for looking up sounds, where the game asks for "leon" when the card says "león". The words
// on the cards and the comparisons in DrawStage keep their accents.
Text RemoveDiacritics(const Text& word) {
  return word.StripAllMarks();
}

// Takes the first matches in the order the list has at the time, so the variety comes from
// DrawStage shuffling `data` beforehand. If the list runs out it returns fewer than `amount`,
// without an error.
std::vector<Text> BachillerCategory::GetCorrects(int amount, const Text& startWith) const {
  std::vector<Text> found;
  for (const Text& word : data) {
    if (Count(found) == amount) break;
    if (BeginsWith(word, startWith)) found.push_back(word);
  }
  return found;
}

std::vector<Text> BachillerCategory::GetDistractors(int amount, const Text& startWith) {
  // The two sources mislead differently. A list of its own gives words with the right letter but
  // the wrong kind, such as "arco" among the names for A. Without one, the words are of the right
  // kind but begin with another letter, such as "Sofía" when the letter is F.
  if (!dataDefinedDistractors.empty()) return GetDefinedDistractors(amount, startWith);
  std::vector<Text> found;
  for (const Text& word : data) {
    if (Count(found) == amount) break;
    if (!BeginsWith(word, startWith)) found.push_back(word);
  }
  return found;
}

// Shuffles its own list, since DrawStage shuffles only `data`; this is also why the method cannot
// be const. The words kept are those that do begin with the letter, so the child cannot rule them
// out by the first letter.
std::vector<Text> BachillerCategory::GetDefinedDistractors(int amount, const Text& startWith) {
  Random::Shuffle(dataDefinedDistractors);
  std::vector<Text> found;
  for (const Text& word : dataDefinedDistractors) {
    if (Count(found) == amount) break;
    if (BeginsWith(word, startWith)) found.push_back(word);
  }
  return found;
}

// Gives each bucket up to two right words and two misleading ones, so boards of 2, 3 and 4 buckets
// have at most 8, 12 and 16 cards. The letter may be in either case.
std::map<std::string, std::string> DrawStage(std::span<BachillerCategory> shown,
                                             const Text& letter) {
  constexpr int kPerBucket = 2;
  // Looks through all the kinds on the board, not just the one being drawn. "Raúl" is listed to
  // mislead among the foods, but is skipped for R while the names are also on the board, where it
  // would be a right answer. With no names there, it may be dealt.
  const auto belongs = [&](const Text& word) {
    return BeginsWith(word, letter) &&
           std::ranges::any_of(shown, [&](const BachillerCategory& category) {
             return std::ranges::find(category.data, word) != category.data.end();
           });
  };
  // Keyed by the word, so a word makes one card at most. A second emplace of the same word changes
  // nothing, and the first bucket it was given stays.
  std::map<std::string, std::string> words;
  for (BachillerCategory& category : shown) {
    // Decides which two right words come up, and also which misleading ones when the kind has no
    // list of its own.
    Random::Shuffle(category.data);
    for (const Text& word : category.GetCorrects(kPerBucket, letter))
      words.emplace(word.Utf8(), category.id);
    int others = 0;
    // Asks for as many as the kind has words instead of two, because the loop may pass over some
    // of them. Stopping at two candidates could leave a bucket short while others were still to be
    // had.
    for (const Text& word : category.GetDistractors(Count(category.data), letter)) {
      if (others == kPerBucket) break;
      // A word that belongs in a bucket on the board, or that is on it already, misleads no one.
      if (belongs(word) || words.contains(word.Utf8())) continue;
      // The mark is not the id of a kind, so the game finds no bucket that matches it.
      words.emplace(word.Utf8(), kDistractor);
      ++others;
    }
  }
  return words;
}

// The span looks straight into the table, which lives as long as the program, so the address of an
// entry can be kept. The order matters: the game treats the entry at the front as the one whose
// answers are recorded.
std::span<const StopActivity> StopActivities() {
  return kActivities;
}

}  // namespace brinko::stop_letter
