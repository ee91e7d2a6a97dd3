// Every top-level command group, in the order start-up adds them to the root.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::auth { extern const cli::Node Cmd; }
namespace qz::cmd::advertiser { extern const cli::Node Cmd; }
namespace qz::cmd::app { extern const cli::Node Cmd; }
namespace qz::cmd::bc { extern const cli::Node Cmd; }
namespace qz::cmd::business { extern const cli::Node Cmd; }
namespace qz::cmd::zupas { extern const cli::Node Cmd; }
namespace qz::cmd::file { extern const cli::Node Cmd; }
namespace qz::cmd::tool { extern const cli::Node Cmd; }
namespace qz::cmd::identity { extern const cli::Node Cmd; }
namespace qz::cmd::qz_video { extern const cli::Node Cmd; }
namespace qz::cmd::qz_user { extern const cli::Node Cmd; }
namespace qz::cmd::report { extern const cli::Node Cmd; }
namespace qz::cmd::targeting { extern const cli::Node Cmd; }
namespace qz::cmd::auvana { extern const cli::Node Cmd; }
namespace qz::cmd::campaign_label { extern const cli::Node Cmd; }
namespace qz::cmd::creative { extern const cli::Node Cmd; }
namespace qz::cmd::user { extern const cli::Node Cmd; }
namespace qz::cmd::optimizer { extern const cli::Node Cmd; }
namespace qz::cmd::ad { extern const cli::Node Cmd; }
namespace qz::cmd::adgroup { extern const cli::Node Cmd; }
namespace qz::cmd::asset { extern const cli::Node Cmd; }
namespace qz::cmd::audience { extern const cli::Node Cmd; }
namespace qz::cmd::blockedword { extern const cli::Node Cmd; }
namespace qz::cmd::campaign { extern const cli::Node Cmd; }
namespace qz::cmd::catalog { extern const cli::Node Cmd; }
namespace qz::cmd::comment { extern const cli::Node Cmd; }
namespace qz::cmd::creative_fatigue { extern const cli::Node Cmd; }
namespace qz::cmd::crm { extern const cli::Node Cmd; }
namespace qz::cmd::ctm { extern const cli::Node Cmd; }
namespace qz::cmd::custom_conversion { extern const cli::Node Cmd; }
namespace qz::cmd::delivery { extern const cli::Node Cmd; }
namespace qz::cmd::diagnostic { extern const cli::Node Cmd; }
namespace qz::cmd::discovery { extern const cli::Node Cmd; }
namespace qz::cmd::dmp { extern const cli::Node Cmd; }
namespace qz::cmd::dynamic_scene { extern const cli::Node Cmd; }
namespace qz::cmd::event { extern const cli::Node Cmd; }
namespace qz::cmd::ordala { extern const cli::Node Cmd; }
namespace qz::cmd::lead { extern const cli::Node Cmd; }
namespace qz::cmd::mmm { extern const cli::Node Cmd; }
namespace qz::cmd::offline { extern const cli::Node Cmd; }
namespace qz::cmd::page { extern const cli::Node Cmd; }
namespace qz::cmd::wendra_audience_package { extern const cli::Node Cmd; }
namespace qz::cmd::wendra_block_list { extern const cli::Node Cmd; }
namespace qz::cmd::pixel { extern const cli::Node Cmd; }
namespace qz::cmd::playable { extern const cli::Node Cmd; }
namespace qz::cmd::rf { extern const cli::Node Cmd; }
namespace qz::cmd::search { extern const cli::Node Cmd; }
namespace qz::cmd::search_ad { extern const cli::Node Cmd; }
namespace qz::cmd::segment { extern const cli::Node Cmd; }
namespace qz::cmd::showcase { extern const cli::Node Cmd; }
namespace qz::cmd::split_test { extern const cli::Node Cmd; }
namespace qz::cmd::flarix_ad { extern const cli::Node Cmd; }
namespace qz::cmd::store { extern const cli::Node Cmd; }
namespace qz::cmd::subscription { extern const cli::Node Cmd; }
namespace qz::cmd::qcm { extern const cli::Node Cmd; }
namespace qz::cmd::term { extern const cli::Node Cmd; }
namespace qz::cmd::quazel_inventory_filters { extern const cli::Node Cmd; }
namespace qz::cmd::qzo { extern const cli::Node Cmd; }
namespace qz::cmd::video { extern const cli::Node Cmd; }
namespace qz::cmd::schema { extern const cli::Node Cmd; }

namespace qz::cmd {

// The sixty groups, `schema` last.
inline constexpr const cli::Node* kGroups[] = {
    &qz::cmd::auth::Cmd,
    &qz::cmd::advertiser::Cmd,
    &qz::cmd::app::Cmd,
    &qz::cmd::bc::Cmd,
    &qz::cmd::business::Cmd,
    &qz::cmd::zupas::Cmd,
    &qz::cmd::file::Cmd,
    &qz::cmd::tool::Cmd,
    &qz::cmd::identity::Cmd,
    &qz::cmd::qz_video::Cmd,
    &qz::cmd::qz_user::Cmd,
    &qz::cmd::report::Cmd,
    &qz::cmd::targeting::Cmd,
    &qz::cmd::auvana::Cmd,
    &qz::cmd::campaign_label::Cmd,
    &qz::cmd::creative::Cmd,
    &qz::cmd::user::Cmd,
    &qz::cmd::optimizer::Cmd,
    &qz::cmd::ad::Cmd,
    &qz::cmd::adgroup::Cmd,
    &qz::cmd::asset::Cmd,
    &qz::cmd::audience::Cmd,
    &qz::cmd::blockedword::Cmd,
    &qz::cmd::campaign::Cmd,
    &qz::cmd::catalog::Cmd,
    &qz::cmd::comment::Cmd,
    &qz::cmd::creative_fatigue::Cmd,
    &qz::cmd::crm::Cmd,
    &qz::cmd::ctm::Cmd,
    &qz::cmd::custom_conversion::Cmd,
    &qz::cmd::delivery::Cmd,
    &qz::cmd::diagnostic::Cmd,
    &qz::cmd::discovery::Cmd,
    &qz::cmd::dmp::Cmd,
    &qz::cmd::dynamic_scene::Cmd,
    &qz::cmd::event::Cmd,
    &qz::cmd::ordala::Cmd,
    &qz::cmd::lead::Cmd,
    &qz::cmd::mmm::Cmd,
    &qz::cmd::offline::Cmd,
    &qz::cmd::page::Cmd,
    &qz::cmd::wendra_audience_package::Cmd,
    &qz::cmd::wendra_block_list::Cmd,
    &qz::cmd::pixel::Cmd,
    &qz::cmd::playable::Cmd,
    &qz::cmd::rf::Cmd,
    &qz::cmd::search::Cmd,
    &qz::cmd::search_ad::Cmd,
    &qz::cmd::segment::Cmd,
    &qz::cmd::showcase::Cmd,
    &qz::cmd::split_test::Cmd,
    &qz::cmd::flarix_ad::Cmd,
    &qz::cmd::store::Cmd,
    &qz::cmd::subscription::Cmd,
    &qz::cmd::qcm::Cmd,
    &qz::cmd::term::Cmd,
    &qz::cmd::quazel_inventory_filters::Cmd,
    &qz::cmd::qzo::Cmd,
    &qz::cmd::video::Cmd,
    &qz::cmd::schema::Cmd,
};

}  // namespace qz::cmd
