#pragma once

namespace velmora::server {

class Database;
class Router;
struct ServedContent;

// The REST service, one function a family of paths. The database and the content must outlive the router.

/// Guests, logins, tokens, linked identities, passwords and the profile.
void AddAccountRoutes(Router& router, Database& database);

/// Remote values, the pictures they name, geo-ip and A/B enrolment.
void AddConfigurationRoutes(Router& router, const ServedContent& content);

/// Resources, products and trades.
void AddEconomyRoutes(Router& router, Database& database, const ServedContent& content);

/// The leaderboards.
void AddRankingRoutes(Router& router, Database& database);

}  // namespace velmora::server
