// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OuvertureFenetres.h"
#include "core/Profil.h"
#include "gui/Accessibilite.h"
#include "gui/widgets/AjustePolice.h"
#include "i18n/Messages.h"
#include "platform/real/DialoguesReel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace {

// A text as a person reads it: the access-key mark gone, without the
// blanks round a tooltip.
QString lu(const QString& texte)
{
    return legendeAffichee(texte).trimmed();
}

QString fichierLangue(const QString& code)
{
    return QStringLiteral(NUVALDO_DATA_DIR "/lang/Nuvaldo_%1.lng").arg(code);
}

// The texts of the French table, as built in and as the shipped French file
// has them, that no text of language `code` reads the same as: one of them
// shown after a switch to that language is a text left behind.
QSet<QString> textesFrancaisSeuls(const QString& code)
{
    const Profil francais(fichierLangue(QStringLiteral("FR")));
    const Profil autre(fichierLangue(code));
    QSet<QString> seuls;
    QSet<QString> traduits;
    for (const QString& nom : Messages::noms()) {
        const QString section = nom.section(u'/', 0, 0);
        const QString cle = nom.section(u'/', 1);
        const QString defaut = Messages::texteFrancais(nom);
        for (const QString& t : {defaut, francais.lit(section, cle, defaut, 1024)}) {
            if (!t.contains(QStringLiteral("%%")))
                seuls.insert(lu(t));
        }
        traduits.insert(lu(autre.lit(section, cle, QString(), 1024)));
    }
    seuls.subtract(traduits);
    seuls.remove(QString());
    return seuls;
}

// The accessible names and descriptions of `fenetre` and of its controls,
// shown or not, that are one of `francais`.
QStringList textesLaisses(QWidget& fenetre, const QSet<QString>& francais)
{
    QStringList laisses;
    QList<QWidget*> controles = fenetre.findChildren<QWidget*>();
    controles.prepend(&fenetre);
    for (QWidget* w : std::as_const(controles)) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a)
            continue;
        for (const QAccessible::Text quoi : {QAccessible::Name, QAccessible::Description}) {
            const QString texte = lu(a->text(quoi));
            if (francais.contains(texte))
                laisses << w->objectName() + QStringLiteral(": ") + texte;
        }
    }
    return laisses;
}

// Closes every window but the main one, and those that closing another
// shows again (the management window under the edit window).
void fermeJusquALaPrincipale(EssaiFenetre& e)
{
    for (int fois = 0; fois < 5; ++fois) {
        fermeAutres(e);
        QTest::qWait(0);
    }
}

// The language chosen in the configuration window, which loads the main
// window again in it.
bool choisitLangue(EssaiFenetre& e, const QString& nom)
{
    e.clicIcone("imaConfig_0");
    QWidget* config = fenetreVisible(QStringLiteral("frmConfig"));
    if (!config)
        return false;
    config->findChild<QComboBox*>(QStringLiteral("combLangue"))->setCurrentText(nom);
    QTest::mouseClick(config->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    return QTest::qWaitFor([] { return !fenetreVisible(QStringLiteral("frmConfig")); }) &&
           e.fenetre->isEnabled();
}

// The room a label gives its text, as the label lays it out.
QRect placeEtiquette(const QLabel& l)
{
    const int marge = l.margin();
    QRect place = l.contentsRect().adjusted(marge, marge, -marge, -marge);
    int retrait = l.indent();
    if (retrait < 0 && l.frameWidth() > 0)
        retrait = l.fontMetrics().horizontalAdvance(u'x') / 2 - marge;
    if (retrait > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
        if (a & Qt::AlignLeft)
            place.setLeft(place.left() + retrait);
        if (a & Qt::AlignRight)
            place.setRight(place.right() - retrait);
    }
    return place;
}

// How far a line of text placed by `alignement` in `largeur` pixels runs
// past either side: its blanks may, its letters may not.
int depassement(const QFontMetrics& fm, const QString& ligne, Qt::Alignment alignement, int largeur)
{
    const QString lettres = ligne.trimmed();
    if (lettres.isEmpty())
        return 0;
    const int tout = fm.horizontalAdvance(ligne);
    const int avant = fm.horizontalAdvance(ligne.left(ligne.indexOf(lettres)));
    const int apres = tout - avant - fm.horizontalAdvance(lettres);
    int debut = 0;
    if (alignement & Qt::AlignRight)
        debut = largeur - tout;
    else if (alignement & Qt::AlignHCenter)
        debut = (largeur - tout) / 2;
    return std::max(-(debut + avant), debut + tout - apres - largeur);
}

// What a label, a button, a check box or a combo box item of `fenetre`
// shows that does not fit the room its control gives it, measured with the
// control's own font: letters past an edge, or a wrapped text that needs
// more lines than the label has room for.
QStringList textesCoupes(const QWidget& fenetre)
{
    QStringList coupes;
    const auto note = [&](const QWidget* w, const QString& texte, int deborde) {
        if (deborde > 0)
            coupes << QStringLiteral("%1 \"%2\" %3 px").arg(w->objectName(), texte).arg(deborde);
    };
    const auto ligneSimple = [&](const QWidget* w, const QString& texte, Qt::Alignment a,
                                 int largeur) {
        note(w, texte, depassement(QFontMetrics(w->font()), lu(texte), a, largeur));
    };
    for (const QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&fenetre) || w->window() != &fenetre)
            continue;
        const QStyle* style = w->style();
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            const QString texte = l->text();
            if (texte.isEmpty() || l->textFormat() == Qt::RichText ||
                (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(texte)))
                continue;
            const QFontMetrics fm(l->font());
            const QRect place = placeEtiquette(*l);
            const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
            if (l->wordWrap()) {
                const QRect besoin = fm.boundingRect(QRect(0, 0, place.width(), 100000),
                                                     int(a) | Qt::TextWordWrap, texte);
                // A line whose lower half is missing cannot be read.
                note(l, texte,
                     std::max(besoin.width() - place.width(),
                              besoin.height() - place.height() - fm.height() / 2));
                continue;
            }
            for (const QString& ligne : texte.split(u'\n'))
                note(l, ligne, depassement(fm, ligne, a, place.width()));
            note(l, texte,
                 int(texte.count(u'\n') + 1) * fm.lineSpacing() - place.height() - fm.height() / 2);
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            // A push button centres its caption inside its frame, a check
            // box puts it right of its box.
            const auto* poussoir = qobject_cast<const QPushButton*>(b);
            if (!poussoir && !qobject_cast<const QCheckBox*>(b))
                continue;
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            if (poussoir && poussoir->isFlat())
                o.features |= QStyleOptionButton::Flat;
            if (poussoir && (poussoir->autoDefault() || poussoir->isDefault()))
                o.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect place = style->subElementRect(
                poussoir ? QStyle::SE_PushButtonContents : QStyle::SE_CheckBoxContents, &o, b);
            ligneSimple(b, b->text(), poussoir ? Qt::AlignHCenter : Qt::AlignLeft, place.width());
        } else if (const auto* liste = qobject_cast<const QComboBox*>(w)) {
            QStyleOptionComboBox o;
            o.initFrom(liste);
            o.editable = liste->isEditable();
            o.frame = liste->hasFrame();
            o.subControls = QStyle::SC_All;
            // The text is drawn one pixel in from each side of the field.
            const int largeur =
                style->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, liste)
                    .width() -
                2;
            for (int i = 0; i < liste->count(); ++i)
                ligneSimple(liste, liste->itemText(i), Qt::AlignLeft, largeur);
        }
    }
    return coupes;
}

} // namespace

// Every window a person reaches from the main window, opened as the person
// opens it: a screen reader must be able to name each of its controls.
class TestAccessibilite : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { supprimeRestes(); }
    void fenetres_data();
    void fenetres();
    void boitesDeMessage_data();
    void boitesDeMessage();
    void nomsSuiventLaLangue_data();
    void nomsSuiventLaLangue();
    void textesEntiers_data();
    void textesEntiers();
};

void TestAccessibilite::fenetres_data()
{
    lignesFenetres();
}

void TestAccessibilite::fenetres()
{
    QFETCH(QString, classe);
    QFETCH(Ouverture, ouvre);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QWidget* f = ouvreFenetre(e, ouvre, classe);
    QVERIFY(f);
    const QStringList sansNom = controlesSansNom(*f);
    QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(u' ')));
    fermeAutres(e);
}

void TestAccessibilite::boitesDeMessage_data()
{
    QTest::addColumn<bool>("question");
    QTest::newRow("message") << false;
    QTest::newRow("question") << true;
}

// The program's message boxes, as the desktop shows them; a reminder's text
// in them is shown as typed, never read as markup.
void TestAccessibilite::boitesDeMessage()
{
    QFETCH(bool, question);
    DialoguesReel dialogues;
    QStringList sansNom;
    QString lu;
    bool vue = false;
    QTimer::singleShot(0, this, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        vue = true;
        sansNom = controlesSansNom(*boite);
        if (const auto* l = boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            lu = l->textFormat() == Qt::PlainText ? l->text() : QString();
        QTest::keyClick(boite, Qt::Key_Escape);
    });
    const QString texte = QStringLiteral("Effacer <b>ce</b> rappel & le suivant ?");
    if (question)
        QVERIFY(!dialogues.question(texte, QString(), Dialogues::Icone::Question, true));
    else
        dialogues.message(texte, QString(), Dialogues::Icone::Information);
    QVERIFY(vue);
    QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(u' ')));
    QCOMPARE(lu, texte);
}

void TestAccessibilite::nomsSuiventLaLangue_data()
{
    lignesFenetres();
}

// Once the language is switched in the configuration window, no name or
// description a screen reader gives is still the French one.
void TestAccessibilite::nomsSuiventLaLangue()
{
    QFETCH(QString, classe);
    QFETCH(Ouverture, ouvre);
    const QList<std::pair<QString, QString>> langues{
        {QStringLiteral("English"), QStringLiteral("UK")},
        {QStringLiteral("Deutsch"), QStringLiteral("DE")}};
    QStringList laisses;
    for (const auto& [nom, code] : langues) {
        // Opened once in French first: a window kept for the next opening
        // must not keep its French names either.
        EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
        QVERIFY(ouvreFenetre(e, ouvre, classe));
        fermeJusquALaPrincipale(e);
        QVERIFY(choisitLangue(e, nom));
        ouvre(e);
        QWidget* f = nullptr;
        QVERIFY2(QTest::qWaitFor([&] { return (f = fenetreVisible(classe)) != nullptr; }),
                 qPrintable(code));
        for (const QString& l : textesLaisses(*f, textesFrancaisSeuls(code)))
            laisses << code + QStringLiteral(" ") + l;
        fermeAutres(e);
    }
    QVERIFY2(laisses.isEmpty(), qPrintable(laisses.join(QStringLiteral("; "))));
}

void TestAccessibilite::textesEntiers_data()
{
    lignesFenetres();
}

// In each of the four languages, every text a window shows fits its control.
void TestAccessibilite::textesEntiers()
{
    QFETCH(QString, classe);
    QFETCH(Ouverture, ouvre);
    const QList<QLocale> locales{QLocale(QLocale::French, QLocale::France),
                                 QLocale(QLocale::English, QLocale::UnitedKingdom),
                                 QLocale(QLocale::German, QLocale::Germany),
                                 QLocale(QLocale::Spanish, QLocale::Spain)};
    QStringList coupes;
    for (const QLocale& locale : locales) {
        EssaiFenetre e(EssaiFenetre::le(2014, 3, 1), locale);
        QWidget* f = ouvreFenetre(e, ouvre, classe);
        QVERIFY2(f, qPrintable(locale.name()));
        for (const QString& c : textesCoupes(*f))
            coupes << locale.name() + QStringLiteral(" ") + c;
        fermeAutres(e);
    }
    QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestAccessibilite)
#include "tst_accessibilite.moc"
