#include "shell/help/instructions.h"

#include <QListWidget>
#include <QPushButton>
#include <array>
#include <utility>

#include "shell/toolkit/twips.h"

namespace shell {
namespace {

constexpr core::TwipsRect kButtonRect{90, 90, 915, 285};
constexpr core::TwipsRect kListRect{30, 510, 7635, 5325};
constexpr core::Rgb kListBackground{192, 255, 192};

// Bullet lines start with seven blanks, a hyphen and a blank; their continuation
// lines with nine blanks, so the text of a paragraph lines up.
constexpr std::array kEntries{
    " 1. Programme:",
    "",
    "       - Die Berechnungsprogramme können einzeln in das Hauptfenster",
    "         geholt oder, wie bei der 'Schwingkreis-Variation', als ganze,",
    "         zusammenhängende Gruppe gestartet werden.",
    "",
    "       - Die 'Antennenspule - Variation' berechnet die Antennenspule",
    "         einer verkürzten Viertelwellen-Antenne ('lambda / 4').",
    "         Grundlage ist ein Fachbuch über kurze Antennen für den",
    "         Kurzwellenbereich; die Formeln wurden für die Bereiche",
    "         145 MHz und 435 MHz optimiert.",
    "         Ist die für die elektrische Verlängerung nötige Induktivität",
    "         berechnet, lassen sich Windungszahl und Durchmesser des",
    "         Wickeldrahts für die vorgegebene Spulenlänge ermitteln.",
    "         Bei gegebenen Spulenmaßen darf ein dünnerer Draht gewählt werden;",
    "         das verbessert die Güte der Spule (Abstand zwischen den Windungen).",
    "",
    "       - Einige Rechner, z.B. die 'Koax-Impedanz', haben eine Taste 'Kopie',",
    "         die weitere Kopien des Rechnerfensters erzeugt; so lassen sich",
    "         Änderungen des Ergebnisses nebeneinander beobachten.",
    "",
    " 2. Benutzung der Eingabefelder:",
    "",
    "       - Eingabefeld-Wechsel mit TAB-Taste oder Maus-Klick",
    "",
    "       - Um Eingaben und Ergebnisse in weiteren Berechnungen zu",
    "         verwenden, wechselt man in ein anderes Rechnerfenster und",
    "         drückt dort 'Übernehmen'.",
    "         Werte lassen sich auch anders übertragen: ein Eingabe- oder",
    "         Ergebnisfeld markieren und mit der rechten Maustaste kopieren",
    "         und einfügen, also über die Zwischenablage.",
    "",
    "       - Die Einheiten der Eingaben und Ergebnisse sind so gewählt,",
    "         dass genau die oben genannten Variationen zusammenpassen.",
    "",
    "          ... viel Spaß !",
    "",
    "",
    "",
    "",
    "",
};

} // namespace

QStringList instructionEntries()
{
    QStringList entries;
    for (const char* entry : kEntries)
        entries << QString::fromUtf8(entry);
    return entries;
}

InstructionsWindow::InstructionsWindow(const core::FormDescription& form, core::Module1& reg, Examples examples,
                                       QWidget* parent)
    : ChildForm(form, parent), reg_(reg), examples_(std::move(examples))
{
    fillBackground(this, toQColor(core::Colour{{}, core::SystemColour::ButtonFace}), Foreground::Theme);

    auto* exampleButton = new QPushButton(QStringLiteral("Beispiel"), this);
    exampleButton->setObjectName(QStringLiteral("Command1"));
    exampleButton->setGeometry(toPixels(kButtonRect));
    exampleButton->setAutoDefault(false);
    connect(exampleButton, &QPushButton::clicked, this, &InstructionsWindow::toggleExample);

    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("List1"));
    list->setGeometry(toPixels(kListRect));
    list->setAccessibleName(QStringLiteral("Anleitung"));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, toQColor(kListBackground));
    palette.setColor(QPalette::Text, toQColor(kInk)); // the theme's may be light
    list->setPalette(palette);

    // Load step: the list's font, then its entries.
    list->setFont(windowFont());
    list->addItems(instructionEntries());
}

void InstructionsWindow::toggleExample()
{
    if (reg_.beispielzeigt == 0) {
        examples_.show();
        reg_.beispielzeigt = 1;
    } else {
        // If the examples were closed some other way, this press only resets the flag.
        examples_.close();
        reg_.beispielzeigt = 0;
    }
}

} // namespace shell
