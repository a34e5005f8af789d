// Qt's own user-interface texts (the fields' context menu, the child windows'
// system menu, standard buttons) in German, whatever the machine's language.
#pragma once

namespace shell {

// Loads Qt's German catalogue into the running application. Returns false when the
// catalogue is not installed; Qt's texts then stay English.
bool installGermanQtTexts();

} // namespace shell
