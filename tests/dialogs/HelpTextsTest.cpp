// The help texts follow the viewer's convention, and the manual built from them ships beside the program.
#include "dialogs/HelpTexts.h"
#include <QFile>
#include <gtest/gtest.h>

// Every topic must split into at least two paragraphs, none empty and none still holding a CR or
// LF.
TEST(DialogsHelpTexts, TitlesAreOneLineEndingWithAFullStopAndParagraphsAreJoinedByCrLfCrLf)
{
    const auto topics = helptexts::manuale();
    ASSERT_FALSE(topics.empty());
    EXPECT_EQ(topics.front().title, QStringLiteral("Uno sguardo a Orvantis Pro."));
    for (const auto &t : topics) {
        SCOPED_TRACE(t.title.toStdString());
        EXPECT_TRUE(t.title.endsWith(QLatin1Char('.')));
        EXPECT_FALSE(t.title.contains(QLatin1Char('\n')) || t.title.contains(QLatin1Char('\r')));
        const QStringList paragraphs = helptexts::paragrafi(t.text);
        EXPECT_GT(paragraphs.size(), 1);
        for (const QString &p : paragraphs) {
            EXPECT_FALSE(p.isEmpty());
            EXPECT_FALSE(p.contains(QLatin1Char('\n')) || p.contains(QLatin1Char('\r'))) << p.toStdString();
        }
    }
}

TEST(DialogsHelpTexts, OverviewCoversTheRulesEveryAreaThePasswordAndTheFolder)
{
    const QString text = helptexts::panoramica().text;
    for (const char *word :
         {"D.P.R. 16 aprile 2013, n. 74", "10 febbraio 2014", "Allegato II", "Allegato V", "Clienti", "Impianti",
          "Fogli di lavoro", "Scadenzario", "Magazzino e inventario", "Preventivi, ricevute e fatture", "Statistiche",
          "Password di accesso", "unit\u00E0 rimovibile"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
}

// The path comes from a build definition, so the test fails until the build has written the manual
// there; over 2000 bytes rules out a near-empty file.
TEST(DialogsGuidaPdf, ShipsBesideTheProgram)
{
    QFile pdf(QStringLiteral(ORVANTIS_GUIDA_PDF));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << ORVANTIS_GUIDA_PDF;
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 2000);
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
}
