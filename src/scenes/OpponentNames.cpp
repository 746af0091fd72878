// The simulated opponents' names: invented first names, some with an initial or a number, as
// players pick them.
#include "scenes/OpponentNames.h"

namespace scenes {

// The array's size is fixed by kOpponentCount and not by this list, which now holds exactly 240
// names. One name too many fails to compile, but one too few compiles and leaves an empty name at
// the end, so change the list and the constant together. The position is the opponent's number, so
// inserting or sorting names gives existing opponents other names. The header has to stay included
// here: its extern declaration gives this const array external linkage, without which other files
// could not link to it. The views point at string literals and stay valid for the whole run.
const std::array<std::string_view, kOpponentCount> kOpponentNames = {
    "Nico26",       "Luca R.",  "Camila83",  "Darius",      "Aiko84",    "Nadia D.",  "Leo K.",
    "Aiko",         "Jalen C.", "Kai M.",    "Kenji R.",    "Theo",      "Maya",      "Abebe N.",
    "Farah",        "Kira",     "Felix H.",  "Bruno63",     "Chidi81",   "Anika",     "Dev80",
    "Felix20",      "Dani",     "Mateo",     "Jade",        "Aya N.",    "Chloe23",   "Emma",
    "Noor H.",      "Hana C.",  "Freya T.",  "Arjun",       "Anouk82",   "Arjun W.",  "Jade P.",
    "Zane E.",      "Leo92",    "Leo",       "Nadia73",     "Aya",       "Adil",      "Bruno",
    "Luca",         "Diego82",  "Noor60",    "Anouk",       "Kamal84",   "Esme68",    "Milo88",
    "Ezra48",       "Aya16",    "Nico",      "Ada19",       "Jalen81",   "Anouk B.",  "Darius G.",
    "Uma",          "Nico K.",  "Ravi",      "Femi",        "Chidi",     "Sami20",    "Darius57",
    "Yara",         "Elio G.",  "Amir",      "Amara",       "Ezra M.",   "Rania45",   "Maya95",
    "Ines53",       "Aarav L.", "Aarav29",   "Elio73",      "Rania",     "Dani W.",   "Hana",
    "Gael",         "Uma43",    "Theo85",    "Tariq",       "Omar",      "Freya73",   "Dev",
    "Alba G.",      "Abebe",    "Akira B.",  "Sofia94",     "Ivan E.",   "Freya",     "Kai",
    "Caio79",       "Bao15",    "Lina W.",   "Adil22",      "Priya45",   "Yara K.",   "Bruno K.",
    "Alejandro C.", "Gael67",   "Maya N.",   "Tariq11",     "Kenji18",   "Sami",      "Joao98",
    "Ravi P.",      "Kenji",    "Femi W.",   "Adil V.",     "Elif B.",   "Sana F.",   "Astrid84",
    "Elif89",       "Milo F.",  "Pablo61",   "Femi48",      "Diego",     "Giulia K.", "Mei R.",
    "Yara10",       "Mateo M.", "Astrid W.", "Oona C.",     "Camila",    "Nadia",     "Priya V.",
    "Rafa E.",      "Alba14",   "Nia B.",    "Emeka64",     "Giulia",    "Nia37",     "Sofia H.",
    "Zane",         "Hugo",     "Dani83",    "Oona31",      "Ada B.",    "Kira44",    "Ivan",
    "Lars95",       "Bea",      "Caio E.",   "Ravi55",      "Camila D.", "Bao H.",    "Kira C.",
    "Elio",         "Ivan72",   "Joao",      "Zane63",      "Caio",      "Emma L.",   "Astrid",
    "Nia",          "Theo S.",  "Chloe",     "Alejandro65", "Dev D.",    "Lina97",    "Omar N.",
    "Joao L.",      "Aria D.",  "Emma69",    "Jin",         "Bea V.",    "Abebe93",   "Jalen",
    "Rafa65",       "Milo",     "Chloe F.",  "Sana29",      "Priya",     "Aria",      "Alejandro",
    "Diego C.",     "Rosa N.",  "Hugo63",    "Hana25",      "Ines F.",   "Amir21",    "Anika V.",
    "Hugo T.",      "Oona",     "Lars S.",   "Emeka V.",    "Chidi K.",  "Rosa",      "Pablo",
    "Ezra",         "Omar73",   "Rania V.",  "Alba",        "Ada",       "Layla C.",  "Esme",
    "Amara P.",     "Jin50",    "Aria38",    "Kamal S.",    "Aarav",     "Rosa39",    "Tariq H.",
    "Lars",         "Emeka",    "Amir H.",   "Arjun17",     "Gael L.",   "Bea27",     "Akira74",
    "Bao",          "Akira",    "Sami E.",   "Lina",        "Ines",      "Amara18",   "Uma F.",
    "Felix",        "Farah33",  "Farah H.",  "Kai86",       "Rafa",      "Mei",       "Pablo R.",
    "Sofia",        "Giulia87", "Aiko M.",   "Noor",        "Mateo12",   "Luca46",    "Layla17",
    "Jade15",       "Sana",     "Mei55",     "Anika64",     "Elif",      "Kamal",     "Layla",
    "Esme W.",      "Jin W.",
};

}  // namespace scenes
