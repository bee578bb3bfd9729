// SPDX-License-Identifier: GPL-3.0-or-later
// The network account as the store keeps it: the address and the choice to
// remember the password, and the certificates trusted per server, with
// whatever else the store holds in their place left out.
#include "AccountRecord.h"

#include <gtest/gtest.h>

#include "Registry.h"
#include "TopTenFixture.h"

namespace quorbel {
namespace {

const std::string a(64, 'a'), b(64, 'b'), c(64, 'c'), d(64, 'd'), e(64, 'e');

struct AccountRecordTest : ::testing::Test {
    test::TempDir dir;
    KeyStore store{dir.path() / "store.db"};
};

TEST_F(AccountRecordTest, AddressAndChoiceRoundTripAndNoAccountIsTheDefault) {
    RememberedAccount none = LoadAccount(store);
    EXPECT_EQ(none.address, "");
    EXPECT_TRUE(none.rememberPassword);
    SaveAccount(store, {"ann@example.org", false});
    const RememberedAccount kept = LoadAccount(store);
    EXPECT_EQ(kept.address, "ann@example.org");
    EXPECT_FALSE(kept.rememberPassword);
    EXPECT_FALSE(store.hasCurrentKey());
    // A longer address stored by other means is read only so far.
    {
        KeyCloser closer(store);
        ASSERT_TRUE(store.OpenKey(accountKeyPath));
        store.WriteString("Address", std::string(5000, 'x') + "@example.org");
    }
    EXPECT_EQ(LoadAccount(store).address.size(), maxAddressLength);
}

TEST_F(AccountRecordTest, TrustedCertificatesArePerServerNewestKeptAndOnlyFingerprints) {
    EXPECT_TRUE(LoadTrustedCertificates(store, "example.org").empty());
    TrustCertificate(store, "example.org", a);
    TrustCertificate(store, "other.net", b);
    TrustCertificate(store, "example.org", a); // once only
    EXPECT_EQ(LoadTrustedCertificates(store, "EXAMPLE.org"), std::vector<std::string>{a});
    EXPECT_EQ(LoadTrustedCertificates(store, "other.net"), std::vector<std::string>{b});
    for (const std::string& f : {b, c, d, e}) TrustCertificate(store, "example.org", f);
    EXPECT_EQ(LoadTrustedCertificates(store, "example.org"), (std::vector<std::string>{b, c, d, e}));
    EXPECT_THROW(TrustCertificate(store, "example.org", "AB:CD"), std::invalid_argument);
    EXPECT_THROW(TrustCertificate(store, "", a), std::invalid_argument);

    // What the store holds that is no fingerprint is left out.
    {
        KeyCloser closer(store);
        ASSERT_TRUE(store.OpenKey(certificatesKeyPath));
        store.WriteString("bad.org", "AB " + a + " zz\t" + c);
    }
    EXPECT_EQ(LoadTrustedCertificates(store, "bad.org"), (std::vector<std::string>{a, c}));
    EXPECT_FALSE(isFingerprint(std::string(63, 'a')));
    EXPECT_FALSE(isFingerprint(std::string(64, 'g')));
    EXPECT_TRUE(isFingerprint(std::string(32, '0') + std::string(32, 'f')));
}

TEST_F(AccountRecordTest, FriendSeatsKeepTheirAddresses) {
    RememberedFriends friends;
    friends.withFriends = true;
    friends.count = 3;
    friends.seats[0] = {"Bo", friendSeatKind, "bo@example.org"};
    friends.seats[1] = {"Computer (Strong)", 2, ""};
    SaveFriends(store, friends, true);
    const RememberedFriends kept = LoadFriends(store);
    EXPECT_EQ(kept.seats[0].kind, friendSeatKind);
    EXPECT_EQ(kept.seats[0].address, "bo@example.org");
    EXPECT_EQ(kept.seats[1].kind, 2);
    EXPECT_EQ(kept.seats[1].address, "");
    // A kind beyond the friend's reads as a person.
    {
        KeyCloser closer(store);
        ASSERT_TRUE(store.OpenKey(friendsKeyPath));
        store.WriteInteger("Seat2Kind", friendSeatKind + 1);
    }
    EXPECT_EQ(LoadFriends(store).seats[0].kind, 0);
}

} // namespace
} // namespace quorbel
