// SPDX-License-Identifier: GPL-3.0-or-later
#include "newgame/New.h"

#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

#include "Characters.h"
#include "newgame/BannerWords.h"
#include "ErrorBox.h"
#include "Fonts.h"
#include "KeyStore.h"
#include "NameLimit.h"
#include "Registry.h"
#include "StoreAccess.h"
#include "WindowCommon.h"

namespace quorbel {

namespace {

// The window style draws a group box's frame from a picture it loads by
// content detection, which loads every image plugin on the box's first paint,
// before the dialog is up. This style draws the same frame from the same
// picture read with its format named; should the picture ever be missing, the
// window style draws the frame itself.
class GroupBoxStyle final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        static const QPixmap frame = [] {
            QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
            reader.setAutoDetectImageFormat(false);
            return QPixmap::fromImage(reader.read());
        }();
        if (element != PE_FrameGroupBox || frame.isNull() ||
            baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // The frame starts below the title, as the window style places it.
        const int top = std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + 3;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), frame);
    }
};

} // namespace

TfrmNew::TfrmNew(NewGameOpener opener, QWidget* parent, StoreAccess& store)
    : QDialog(parent), opener_(std::move(opener)), store_(store) {
    setObjectName(QStringLiteral("frmNew"));
    // A title bar without system menu, close box or minimise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(tr("Quorbel - New Game"));
    setFont(designFont("Tahoma", 11));

    registerDesignResources();
    banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Image1"));
    banner->setGeometry(0, 0, 750, 285); // one pixel wider than the window
    // Its subtitle in the player's language.
    banner->setPixmap(bannerWithWords(banner->size(), devicePixelRatioF(), tr("THE FIVE DICE GAME")));

    playerGroup = new QGroupBox(tr(" Player "), this);
    playerGroup->setObjectName(QStringLiteral("GroupBox1"));
    playerGroup->setFont(designFont("Tahoma", 13, true));
    auto* groupBoxStyle = new GroupBoxStyle;
    groupBoxStyle->setParent(playerGroup);
    playerGroup->setStyle(groupBoxStyle);

    rdoPlayer1 = new QRadioButton(tr("Play Solo"), playerGroup);
    rdoPlayer1->setObjectName(QStringLiteral("rdoPlayer1"));
    rdoPlayer1->setGeometry(45, 40, 97, 17);
    rdoPlayer1->setChecked(true);
    rdoPlayer1->setCursor(Qt::PointingHandCursor);

    player1Caption = new QLabel(tr("Player 1"), playerGroup);
    player1Caption->setObjectName(QStringLiteral("Label1"));
    player1Caption->setFont(designFont("Arial", 13));
    player1Caption->adjustSize();

    edtPlayer1 = new QLineEdit(playerGroup);
    edtPlayer1->setObjectName(QStringLiteral("edtPlayer1"));
    edtPlayer1->setFont(designFont("Arial", 16, true));
    player1Limit_ = new NameLimit(maxNameLength, edtPlayer1);
    edtPlayer1->setValidator(player1Limit_);

    rdoPlayer2 = new QRadioButton(tr("&With Friends"), playerGroup);
    rdoPlayer2->setObjectName(QStringLiteral("rdoPlayer2"));
    rdoPlayer2->setGeometry(45, 119, 196, 17);
    rdoPlayer2->setCursor(Qt::PointingHandCursor);

    btnOK = new QPushButton(tr("Start"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(569, 335, 137, 33);
    btnOK->setFont(designFont("Tahoma", 13, true));
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnOK->setCursor(Qt::PointingHandCursor);

    versionLabel = new QLabel(tr("Version: %1").arg(QStringLiteral(QUORBEL_VERSION)), this);
    versionLabel->setObjectName(QStringLiteral("Label3"));
    versionLabel->setFont(designFont("Tahoma", 11));
    versionLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QPalette grey = versionLabel->palette(); // the platform's grey-text colour
    grey.setColor(QPalette::WindowText, grey.color(QPalette::Disabled, QPalette::WindowText));
    versionLabel->setPalette(grey);
    versionLabel->adjustSize();

    // Seat 1 is Player 1's field; the other seats are built when friends
    // are first shown.
    seatCaption[0] = player1Caption;
    seatName[0] = edtPlayer1;
    seatLimit_[0] = player1Limit_;
    edtPlayer1->setAccessibleName(tr("Player %1 name").arg(1));
    setTabOrder(rdoPlayer1, rdoPlayer2);
    setTabOrder(rdoPlayer2, edtPlayer1);
    setTabOrder(edtPlayer1, btnOK);

    connect(edtPlayer1, &QLineEdit::textChanged, this, [this] { guarded(this, [this] { edtPlayer1Change(); }); });
    for (QRadioButton* r : {rdoPlayer1, rdoPlayer2})
        connect(r, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) guarded(this, [this] { rdoPlayer1Click(); });
        });
    connect(btnOK, &QPushButton::clicked, this, [this] { guarded(this, [this] { btnOKClick(); }); });

    layOut();
    // The dialog is not on screen yet: a failure here is shown over the opener.
    guarded(parent, [this] { FormCreate(); });
    centreOnScreen(this, parent); // at its size with the remembered seats
}

TfrmNew::~TfrmNew() = default;

void TfrmNew::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    guarded(this, [this] { FormShow(); });
}

void TfrmNew::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The dialog paints before its controls, and the frame goes to the
    // screen once all have painted: a call queued now runs after that.
    if (opener_.afterFirstPaint) QTimer::singleShot(0, this, std::exchange(opener_.afterFirstPaint, {}));
}

void TfrmNew::FormCreate() {
    RememberedName remembered;
    store_.use(parentWidget(), [&](KeyStore& store) { remembered = LoadCurrentPlayer(store); });
    if (remembered.fault) opener_.showMessage(StoreAccess::faultText(*remembered.fault));
    loadSeats();
    const std::string& name = remembered.name;
    if (name.empty()) return;
    const QString text = QString::fromStdString(name);
    player1Limit_->expect(text);
    edtPlayer1->setText(text); // runs edtPlayer1Change
}

void TfrmNew::FormShow() { edtPlayer1->setFocus(); }

void TfrmNew::edtPlayer1Change() { btnOK->setEnabled(!edtPlayer1->text().isEmpty()); }

// Either option shows its controls; the seat table keeps what was typed
// into it while solo play is chosen, so choosing friends again brings it back.
void TfrmNew::rdoPlayer1Click() {
    layOut();
    (rdoPlayer1->isChecked() ? edtPlayer1 : edtPlayer2)->setFocus();
}

// Start stays enabled by the Player 1 field alone, also with friends; the
// other seats are checked here, one message for the first seat at fault.
void TfrmNew::btnOKClick() {
    if (edtPlayer1->text().isEmpty()) {
        edtPlayer1->setFocus();
        opener_.showMessage(tr("Require a name for Player %1").arg(1));
        return;
    }
    if (rdoPlayer2->isChecked() && !checkSeats()) return;
    if (!checkAccount()) return; // a friend's seat and no account set up
    if (!opener_.mute) opener_.playHoldSound();
    const std::string player1 = edtPlayer1->text().toStdString();
    seats_ = chosenSeats();
    // A store that cannot be written does not keep the game from starting;
    // the seats are remembered after the name, and only once there are
    // friends to remember.
    std::optional<KeyFault> fault;
    const RememberedFriends friends = rememberedSeats();
    store_.use(this, [&](KeyStore& store) {
        fault = SaveCurrentPlayer(store, player1);
        SaveFriends(store, friends, friends.withFriends);
    });
    if (fault) opener_.showMessage(StoreAccess::faultText(*fault));
    accept();
}

} // namespace quorbel
