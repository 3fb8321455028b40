// The string pools' cleaning as the application saves its database: a
// negative "dcst_clean" postpones it by as many quitting saves.
#include "app/appobject.h"
#include "model/songs/dcst.h"
#include "tests/model/modeltest.h"

namespace {

class PoolCleaning : public ModelTest {};

} // namespace

TEST_F(PoolCleaning, ANegativeSettingPostponesTheCleaningOfQuittingSaves)
{
    const auto cleaned = [] {
        dcst::set(1, QStringLiteral("unused"));
        app().SaveDB(1);
        return !dcst::dicts[1]->HasKey(QStringLiteral("unused"));
    };
    Globals::Prefs->SetInt(QStringLiteral("dcst_clean"), -2);
    EXPECT_FALSE(cleaned());
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("dcst_clean"), 0), -1);
    EXPECT_FALSE(cleaned());
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("dcst_clean"), 0), 0);
    EXPECT_TRUE(cleaned());

    dcst::set(1, QStringLiteral("unused"));
    app().SaveDB(0);
    EXPECT_TRUE(dcst::dicts[1]->HasKey(QStringLiteral("unused"))) << "an ordinary save never cleans";
}
