// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without sound: a sound module that cannot be used is told
// once in the run, after the event whose sound met it, and the sound switch
// shows it from then on (greyed, its tooltip and description saying why).
// Play goes on in silence.

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

#include "main/Main.h"
#include "SoundPlayer.h"

namespace quorbel {

namespace {

QString soundFaultText(const SoundPlayer::Fault& fault) {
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

void TfrmMain::useSoundModule(const std::string& path) { sound_ = std::make_unique<SoundPlayer>(path); }

void TfrmMain::noteSoundFault() {
    if (!soundFault_.isEmpty()) return;
    soundFault_ = soundFaultText(sound_->fault());
    if (soundFault_.isEmpty()) return;
    untoldPictures_ << soundFault_ + QStringLiteral("\n\n") + tr("The game goes on without sound.");
    if (built()) renderSoundSwitch();
}

} // namespace quorbel
