// The whole program of a links-alone check: the library under test adds its objects.
int main() {
    return 0;
}
