// SPDX-License-Identifier: GPL-3.0-or-later
// A sound module the game cannot use: told once, when the first sound meets
// it, with the reason; the sound switch shows it; play goes on in silence.

#include <QAccessible>
#include <QFile>

#include <algorithm>

#include "main/MainImage.h"
#include "MainTestSupport.h"

namespace {

using namespace maintest;

// The real sound path, through the module the test names.
class SoundingMain : public TestMain {
public:
    void playSound(Sound sound) override {
        TestMain::playSound(sound);
        quorbel::TfrmMain::playSound(sound);
    }
};

class SoundModule : public MainFixture {};

TEST_F(SoundModule, OneThatCannotBeUsedIsToldOnceAndPlayGoesOn) {
    QTemporaryDir scratch;
    const QString notAModule = scratch.filePath(QStringLiteral("text.so"));
    QFile file(notAModule);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a module\n");
    file.close();
    const struct {
        const char* what;
        QString path;
        const char* reason;
    } cases[] = {
        {"missing", scratch.filePath(QStringLiteral("quorbel-sound.so")), "is missing."},
        {"not a module", notAModule, "cannot be loaded ("},
        {"another version", QStringLiteral(QUORBEL_OTHER_SOUND), "belongs to another version of Quorbel."},
        {"an older one without a version", QStringLiteral(QUORBEL_STALE_SOUND),
         "belongs to another version of Quorbel."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoundingMain w;
        w.useSoundModule(c.path.toStdString());
        ModalScript script;
        script.then(startAs(QStringLiteral("Ann"))).then(ok());
        start(w); // Start's hold sound meets the module
        ASSERT_EQ(script.log.size(), 2u);
        const std::string told = script.log[1];
        EXPECT_EQ(told.rfind("message:Sound is not available: the sound module “" + text(c.path) + "” ", 0), 0u)
            << told;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        EXPECT_NE(told.find("The game goes on without sound."), std::string::npos) << told;

        // The switch shows it: greyed, its tooltip and description saying why,
        // its name as ever.
        EXPECT_FALSE(w.btnMute->isEnabled());
        EXPECT_EQ(w.btnMute->toolTip(), w.soundFault());
        EXPECT_EQ(w.btnMute->accessibleDescription(), w.soundFault());
        EXPECT_EQ(text(w.btnMute->accessibleName()), "Sound: on");

        // Rolls, holds and a choice play on, and nothing more is told.
        for (int roll = 0; roll < 3; ++roll) {
            click(w.imgDiceRoll);
            finishRoll(w);
            if (roll == 0) click(w.imgDice[0]);
        }
        EXPECT_EQ(text(w.lblRoll->text()), "Roll 3");
        script.answerAllYes = true;
        click(w.box(quorbel::ScoreCategory::Chance));
        EXPECT_EQ(static_cast<int>(w.game().TurnNumber), 2);
        EXPECT_GE(w.sounds.size(), 5u);
        const auto messages = std::count_if(script.log.begin(), script.log.end(),
                                            [](const std::string& e) { return e.rfind("message:", 0) == 0; });
        EXPECT_EQ(messages, 1);
    }
}

} // namespace
