// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/SoundSwitch.h"
#include "main/CommandRow.h"

#include <QDir>
#include <QIcon>
#include <QPushButton>

#include "Game.h"
#include "Paths.h"
#include "Picture.h"
#include "SoundPlayer.h"
#include "SpokenWords.h"
#include "main/MainImage.h"
#include "main/MainLook.h"
#include "main/OnceNotices.h"
#include "main/Rendering.h"

namespace quorbel {

namespace {

// Turns the player's fault into its message. A None fault gives an empty string, which noteFault
// takes to mean that sound still works.
QString soundFaultText(const SoundPlayer::Fault& fault) {
    // The texts are marked and translated under the "quorbel::SoundFault" context, not the
    // window's.
    const auto translated = [](const char* text) { return QCoreApplication::translate("quorbel::SoundFault", text); };
    const QString file = QDir::toNativeSeparators(QString::fromStdString(fault.path));
    switch (fault.kind) {
    case SoundPlayer::Fault::Kind::None: break;
    case SoundPlayer::Fault::Kind::Missing:
        return translated(QT_TRANSLATE_NOOP("quorbel::SoundFault", "Sound is not available: the sound module “%1” is missing."))
            .arg(file);
    case SoundPlayer::Fault::Kind::Unloadable:
        return translated(QT_TRANSLATE_NOOP("quorbel::SoundFault",
                                    "Sound is not available: the sound module “%1” cannot be loaded (%2)."))
            .arg(file, QString::fromStdString(fault.detail));
    case SoundPlayer::Fault::Kind::OtherVersion:
        return translated(QT_TRANSLATE_NOOP("quorbel::SoundFault",
                                    "Sound is not available: the sound module “%1” belongs to another version of "
                                    "Quorbel."))
            .arg(file);
    case SoundPlayer::Fault::Kind::NoBackEnd:
        return translated(QT_TRANSLATE_NOOP("quorbel::SoundFault", "Sound is not available: the sound module “%1” is damaged."))
            .arg(file);
    }
    return {};
}

} // namespace

// The player starts on its default module; useModule can replace it before sounds play.
SoundSwitch::SoundSwitch(Game& game, OnceNotices& notices, const SpokenWords& words)
    : game_(game), notices_(notices), words_(words), player_(std::make_unique<SoundPlayer>()) {}

SoundSwitch::~SoundSwitch() = default;

// Builds a fresh player for the module at path and destroys the old one. A fault already noted
// stays in fault_.
void SoundSwitch::useModule(const std::string& path) { player_ = std::make_unique<SoundPlayer>(path); }

void SoundSwitch::prepare() { player_->prepare(); }

// The fault is checked after every play, so a module that fails is noticed at the first sound that
// meets it.
void SoundSwitch::play(const std::string& path) {
    player_->play(path);
    noteFault();
}

// fault_ is set once. After it is non-empty every later play returns here at once, so the notice
// is added only once. While the player reports no fault, fault_ stays empty and the next play
// checks again.
void SoundSwitch::noteFault() {
    if (!fault_.isEmpty()) return;
    fault_ = soundFaultText(player_->fault());
    if (fault_.isEmpty()) return;
    notices_.add(fault_ + QStringLiteral("\n\n") + tr("The game goes on without sound."));
    // Before attach there is no button to grey. render then shows the fault when it is first
    // called.
    if (button_) render();
}

// Needs the button attached. The isEnabled check makes the greying happen once, however often
// render runs.
void SoundSwitch::render() {
    render::setSpokenName(button_, game_.pMute ? words_.soundOff : words_.soundOn);
    // Without its module the switch has nothing to switch: greyed, saying why.
    if (!fault_.isEmpty() && button_->isEnabled()) {
        button_->setEnabled(false);
        button_->setToolTip(fault_);
        button_->setAccessibleDescription(fault_);
    }
}

void SoundSwitch::toggle(const std::string& folder, CommandRow& row) {
    // The sound switches even when its glyph cannot be shown; the button then
    // keeps the glyph it had, and the file is told once in the run.
    const bool muted = game_.pMute;
    // The glyph is chosen from the state before the flip: a muted game gets the sound-on glyph.
    const std::string path = folder + std::string(muted ? soundOnGlyph : soundOffGlyph);
    // The path is captured by value because the loader may run later, at each size the row asks
    // for.
    row.setGlyph(button_, [this, path](QSize size, qreal dpr) {
        try {
            // Loads at device pixels. For example, a 24×24 glyph at a ratio of 1.5 is read at
            // 36×36.
            return QIcon(glyphPixmap(quorbel::loadPicture(path, size * dpr), size, dpr));
        } catch (const PictureError& error) {
            notices_.pictureFailed(path, error);
            // An empty icon leaves the button's old glyph in place.
            return QIcon();
        }
    });
    button_->setToolTip(tr("Sound On/Off (S)"));
    game_.pMute = !muted;
}

} // namespace quorbel
