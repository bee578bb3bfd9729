// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's secret store through Qt Keychain: a password written, read,
// replaced and removed under its address; a report to a window that is gone
// never arrives; with no secret store on the desktop every call says so.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <memory>
#include <optional>

#include "network/SecretStore.h"

namespace {

using quorbel::SecretResult;
using Status = SecretResult::Status;

// Runs one call of the store and waits for its report.
template <typename Call> SecretResult waitFor(Call call) {
    QObject context;
    std::optional<SecretResult> result;
    QEventLoop loop;
    call(&context, [&](const SecretResult& r) {
        result = r;
        loop.quit();
    });
    if (!result) loop.exec();
    return *result;
}

TEST(KeychainSecretStore, KeepsReplacesAndRemovesAPasswordByAddress) {
    quorbel::KeychainSecretStore store;
    const QString ann = QStringLiteral("ann@example.org"), bo = QStringLiteral("bo@example.org");
    const auto read = [&](const QString& key) {
        return waitFor([&](QObject* c, auto done) { store.read(key, c, done); });
    };
    const auto write = [&](const QString& key, const QString& secret) {
        return waitFor([&](QObject* c, auto done) { store.write(key, secret, c, done); });
    };
    const auto remove = [&](const QString& key) {
        return waitFor([&](QObject* c, auto done) { store.remove(key, c, done); });
    };

    EXPECT_EQ(read(ann).status, Status::NotFound);
    const QString secret = QStringLiteral("Grüße \"quoted\" & <angled> ✓");
    ASSERT_EQ(write(ann, secret).status, Status::Ok) << write(ann, secret).detail.toStdString();
    ASSERT_EQ(write(bo, QStringLiteral("bo's")).status, Status::Ok);
    SecretResult r = read(ann);
    EXPECT_EQ(r.status, Status::Ok);
    EXPECT_EQ(r.secret, secret);

    ASSERT_EQ(write(ann, QStringLiteral("new")).status, Status::Ok);
    EXPECT_EQ(read(ann).secret, QStringLiteral("new"));
    EXPECT_EQ(read(bo).secret, QStringLiteral("bo's"));

    EXPECT_EQ(remove(ann).status, Status::Ok);
    EXPECT_EQ(read(ann).status, Status::NotFound);
    EXPECT_EQ(remove(ann).status, Status::Ok); // nothing left to remove
    EXPECT_EQ(read(bo).secret, QStringLiteral("bo's"));

    // The window that asked is gone before the answer: nothing is reported,
    // and the job still ends (the next call is answered).
    bool reported = false;
    auto gone = std::make_unique<QObject>();
    store.read(bo, gone.get(), [&](const SecretResult&) { reported = true; });
    gone.reset();
    EXPECT_EQ(read(bo).secret, QStringLiteral("bo's"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(reported);
}

TEST(KeychainSecretStore, WithoutABusEveryCallIsUnavailableAtOnce) {
    quorbel::KeychainSecretStore store;
    const QString key = QStringLiteral("ann@example.org");
    const SecretResult results[] = {
        waitFor([&](QObject* c, auto done) { store.write(key, QStringLiteral("x"), c, done); }),
        waitFor([&](QObject* c, auto done) { store.read(key, c, done); }),
        waitFor([&](QObject* c, auto done) { store.remove(key, c, done); }),
    };
    for (const SecretResult& r : results) {
        EXPECT_EQ(r.status, Status::Unavailable);
        EXPECT_FALSE(r.detail.isEmpty());
        EXPECT_TRUE(r.secret.isEmpty());
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
