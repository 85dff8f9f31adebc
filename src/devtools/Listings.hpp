#pragma once

// A plain class with nothing in it, kept for the test scenes that name it.
class Listings {};
