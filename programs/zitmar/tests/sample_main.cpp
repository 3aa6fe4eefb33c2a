// A program that does nothing: the panel shows the version block built into it.
int main()
{
    return 0;
}
