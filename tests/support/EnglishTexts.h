#pragma once
// The game's own English texts (assets/lang/lang_en.json) added to the
// language table, for tests that read the words the game shows: false when
// the file cannot be read.
namespace testing_support {

bool addEnglishTexts();

} // namespace testing_support
