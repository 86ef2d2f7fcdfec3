/*
 * Builds a pilot's name from ten pairs of tables, one pair per nationality. GetName draws the
 * nationality first, then an entry from each table of that pair, so a first name is joined only
 * with a surname of the same nationality. The tables' lengths serve as the bounds of the draws, so
 * adding or removing an entry can change the names that existing seeds give. The tables are filled
 * during program startup, so GetName must not be called from a static initializer in another
 * source file, where they may still be empty.
 */
#include "system/NameGenerator.h"

#include "base/Rndm.h"

// Order matters: an index picks an entry, and a repeated entry is twice as likely.
const std::vector<std::string> NameGenerator::namesJap = {
    "Haruto", "Sakura", "Yūma", "Hiroshi", "Aiko", "Kenji", "Yuki", "Takeshi", "Hana",
    "Ren", "Sota", "Mei", "Daiki", "Akira", "Emi", "Kaito", "Rin", "Naoki"};
const std::vector<std::string> NameGenerator::names2Jap = {
    "Tanaka", "Watanabe", "Sato", "Suzuki", "Takahashi", "Ito", "Yamamoto",
    "Nakamura", "Kobayashi", "Kato", "Yoshida", "Yamada", "Sasaki", "Yamaguchi",
    "Matsumoto", "Inoue", "Kimura", "Hayashi", "Shimizu"};

const std::vector<std::string> NameGenerator::namesEng = {
    "Olivia", "Daniel", "James", "Emily", "Thomas", "Charlotte", "William", "Sophie",
    "Jack", "Grace", "Harry", "Amelia", "George", "Lucy", "Oliver", "Chloe",
    "Henry", "Emma", "Samuel", "Hannah", "Edward", "Alice", "Michael", "Ruby"};
// "Thomas" is also in namesEng, so "Cmdr Thomas Thomas" is a possible result; nothing filters
// equal halves.
const std::vector<std::string> NameGenerator::names2Eng = {
    "Wilson", "Robinson", "Smith", "Jones", "Taylor", "Brown", "Davies", "Evans",
    "Thomas", "Johnson", "Roberts", "Walker", "Wright", "Thompson", "White",
    "Hughes", "Edwards", "Green", "Hall"};

// The tables needn't have equal lengths: this one has 27 entries and its surnames 21, since each
// draw takes its bound from its own table.
const std::vector<std::string> NameGenerator::namesRU = {
    "Vladimir", "Katya", "Alexei", "Dmitri", "Sergei", "Ivan", "Nikolai", "Mikhail",
    "Andrei", "Pavel", "Yuri", "Boris", "Oleg", "Viktor", "Anatoly", "Natasha",
    "Olga", "Irina", "Svetlana", "Tatiana", "Elena", "Anna", "Maria", "Ludmila",
    "Galina", "Vera", "Daria"};
// "Orlov" is listed twice, so it fills 2 of the 21 places. Removing the repeat would shorten the
// table and alter the draw for the other surnames too.
const std::vector<std::string> NameGenerator::names2RU = {
    "Ivanov", "Sokolov", "Petrov", "Smirnov", "Kuznetsov", "Popov", "Vasiliev",
    "Mikhailov", "Novikov", "Fedorov", "Morozov", "Volkov", "Alekseev", "Lebedev",
    "Semenov", "Egorov", "Pavlov", "Kozlov", "Orlov", "Stepanov", "Orlov"};

// "Ksu" and "Un" each appear twice, which makes 22 places for 20 different names.
const std::vector<std::string> NameGenerator::namesCHI = {
    "Guang", "Mei", "Wei", "Fang", "Jun", "Li", "Ksu", "Hua", "Lei", "Ming", "Un",
    "Xiu", "Yan", "Bo", "Ksu", "Ling", "Tao", "Un", "Jing", "Qiang", "Hong", "Zhen"};
// The shortest table, with 14 entries. "Li" is in both halves of this pair, so "Cmdr Li Li" can
// come up.
const std::vector<std::string> NameGenerator::names2CHI = {
    "Chen", "Gao", "Wang", "Li", "Zhang", "Liu", "Yang", "Huang", "Zhao", "Wu",
    "Zhou", "Xu", "Sun", "Ma"};

// Letters such as the "ü" in "Jürgen" take more than one byte in UTF-8, so a name's size() can
// exceed its number of visible letters.
const std::vector<std::string> NameGenerator::namesGerm = {
    "Stefan", "Ingrid", "Jürgen", "Hans", "Klaus", "Wolfgang", "Dieter", "Uwe",
    "Helga", "Ursula", "Monika", "Karin", "Frank", "Sabine", "Matthias"};
const std::vector<std::string> NameGenerator::names2Germ = {
    "Schmidt", "Becker", "Weber", "Müller", "Schneider", "Fischer", "Meyer",
    "Wagner", "Schulz", "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter", "Klein",
    "Wolf", "Schröder", "Neumann", "Schwarz"};

const std::vector<std::string> NameGenerator::namesFrench = {
    "Antoine", "Julie", "Sébastien", "Pierre", "Jean", "Louis", "Nicolas",
    "François", "Julien", "Mathieu", "Philippe", "Camille", "Élodie", "Claire",
    "Manon", "Amélie", "Chloé", "Inès", "Léa", "Margaux", "Hélène"};
const std::vector<std::string> NameGenerator::names2French = {
    "Dupont", "Moreau", "Martin", "Bernard", "Dubois", "Thomas", "Robert",
    "Richard", "Petit", "Durand", "Leroy", "Simon", "Laurent", "Lefebvre", "Michel",
    "Garcia", "Fournier", "Girard", "Lambert"};

const std::vector<std::string> NameGenerator::namesIran = {
    "Zahra", "Reza", "Ali", "Hossein", "Mohammad", "Mehdi", "Amir", "Dariush",
    "Kourosh", "Fatemeh", "Maryam", "Narges", "Shirin", "Parisa", "Leila", "Sara",
    "Babak", "Arash"};
const std::vector<std::string> NameGenerator::names2Iran = {
    "Karimi", "Jafari", "Hosseini", "Mohammadi", "Rezaei", "Moradi", "Ahmadi",
    "Rahimi", "Ebrahimi", "Ghasemi", "Sadeghi", "Heydari", "Mousavi", "Kazemi",
    "Tehrani", "Shirazi", "Rostami", "Nazari", "Bagheri"};

const std::vector<std::string> NameGenerator::namesItalian = {
    "Giovanni", "Paola", "Marco", "Luca", "Alessandro", "Matteo", "Francesco",
    "Lorenzo", "Giulia", "Chiara", "Francesca", "Sofia", "Elena", "Valentina",
    "Andrea", "Roberto"};
// "De Luca" contains a space, so a full name can have four words; code that splits a name at
// spaces can't count on three.
const std::vector<std::string> NameGenerator::names2Italian = {
    "Rossi", "Bianchi", "Russo", "Ferrari", "Esposito", "Romano", "Colombo",
    "Ricci", "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Costa",
    "Giordano", "Mancini", "Rizzo", "Lombardi"};

const std::vector<std::string> NameGenerator::namesBraz = {
    "Joao", "Aline", "Pedro", "Lucas", "Gabriel", "Rafael", "Mateus", "Gustavo",
    "Felipe", "Thiago", "Bruno", "Rodrigo", "Diego", "Leonardo", "Vinicius", "Ana",
    "Beatriz", "Camila", "Larissa", "Fernanda", "Juliana", "Mariana", "Leticia",
    "Isabela", "Bianca", "Luana"};
// "da Silva" has a space as well, and its lower-case start is kept in the finished name.
const std::vector<std::string> NameGenerator::names2Braz = {
    "Pereira", "Alves", "da Silva", "Santos", "Oliveira", "Souza", "Rodrigues",
    "Ferreira", "Lima", "Gomes", "Costa", "Ribeiro", "Martins", "Carvalho",
    "Almeida", "Lopes", "Soares", "Fernandes", "Barbosa"};

// The hyphen keeps a two-part first name a single word, unlike the surnames with a space.
const std::vector<std::string> NameGenerator::namesKore = {
    "Seo-Jun", "Ji-Yun", "Min-Jun", "Ha-Eun", "Do-Yun", "Seo-Yeon", "Ji-Ho",
    "Su-Bin", "Ye-Jin", "Jae-Won", "Hyun-Woo", "Eun-Ji", "Min-Seo", "Ji-Hoon",
    "Yu-Na", "Tae-Yang", "Da-Eun", "Joon-Ho"};
const std::vector<std::string> NameGenerator::names2Kore = {
    "Kim", "Kwon", "Lee", "Park", "Choi", "Jung", "Kang", "Cho", "Yoon", "Jang",
    "Lim", "Han", "Oh", "Seo", "Shin", "Hwang", "Ahn", "Song", "Yoo"};

// Example: draws of 2, 3 and 0 choose the pair namesRU and names2RU, then "Dmitri" and "Ivanov",
// and give "Cmdr Dmitri Ivanov".
std::string NameGenerator::GetName() {
    static const std::vector<std::string>* const firsts[10] = {
        &namesJap, &namesEng, &namesRU, &namesCHI, &namesGerm,
        &namesFrench, &namesIran, &namesItalian, &namesBraz, &namesKore};
    // Must list the nationalities in the same order as firsts, because one index k selects from
    // both; a swapped entry would mix nationalities without any error.
    static const std::vector<std::string>* const lasts[10] = {
        &names2Jap, &names2Eng, &names2RU, &names2CHI, &names2Germ,
        &names2French, &names2Iran, &names2Italian, &names2Braz, &names2Kore};

    // The bound 10 must match the size of both arrays. The indexing below is unchecked, so the
    // code relies on a draw staying below its upper bound.
    const int32_t k = Rndm::integer(0, 10);
    const auto& first = *firsts[k];
    // Each draw is a statement of its own, which fixes their order. Inside the single return
    // expression C++ would leave the order of the operands open, and the same seed could give
    // different names on different compilers.
    const int32_t i = Rndm::integer(0, static_cast<double>(first.size()));
    const auto& last = *lasts[k];
    const int32_t j = Rndm::integer(0, static_cast<double>(last.size()));
    return "Cmdr " + first[static_cast<size_t>(i)] + " " + last[static_cast<size_t>(j)];
}
